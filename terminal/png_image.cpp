#include "terminal/png_image.h"

#include <cstdint>
#include <vector>

#include "terminal/image_libraries.h"

namespace antcalc {

namespace {

void AppendBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// A chunk: its length, type, data and the CRC of type and data.
void AppendChunk(std::string& out, const ZlibLibrary& zlib, const char* type,
                 const std::string& data) {
  AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.append(type, 4);
  out += data;
  const auto crc = zlib.Crc32(0, reinterpret_cast<const Bytef*>(out.data() + start),
                              static_cast<uInt>(out.size() - start));
  AppendBigEndian(out, static_cast<std::uint32_t>(crc));
}

// Beyond this many pixels speed counts more than the last few bytes.
constexpr long long kLargeImagePixels = 1'000'000;

// The pixel rows, two pixels a byte, deflated. A usual picture is
// compressed as well as zlib's default does it, rows unfiltered; a large
// one with filter "up" (each byte less the one above it, so that a row like
// the one before is zeros) and run-length matching, several times faster
// and still small.
bool CompressRows(const FrameBuffer& picture, const ZlibLibrary& zlib, std::string& out) {
  const bool large = static_cast<long long>(picture.Width) * picture.Height > kLargeImagePixels;
  z_stream stream{};
  // Run-length matching looks back one byte only: a small window and little
  // memory do.
  if (zlib.DeflateInit2(&stream, 6, Z_DEFLATED, large ? 9 : 15, large ? 4 : 8,
                        large ? Z_RLE : Z_DEFAULT_STRATEGY, ZLIB_VERSION,
                        static_cast<int>(sizeof stream)) != Z_OK)
    return false;
  const auto width = static_cast<std::size_t>(picture.Width);
  std::vector<Bytef> row(1 + (width + 1) / 2), previous(row.size()), filtered(row.size());
  std::vector<Bytef> buffer(1 << 16);
  bool ok = true;
  for (int y = 0; y <= picture.Height && ok; ++y) {
    const bool last = y == picture.Height;
    if (!last) {
      const std::uint8_t* pixels = &picture.Pixels[static_cast<std::size_t>(y) * width];
      row[0] = 0;
      for (std::size_t x = 0; x < width; x += 2) {
        const std::uint8_t right = x + 1 < width ? pixels[x + 1] & 15 : 0;
        row[1 + x / 2] = static_cast<Bytef>((pixels[x] & 15) << 4 | right);
      }
      filtered[0] = large ? 2 : 0;
      for (std::size_t i = 1; i < row.size(); ++i)
        filtered[i] = large ? static_cast<Bytef>(row[i] - previous[i]) : row[i];
      previous.swap(row);
      stream.next_in = filtered.data();
      stream.avail_in = static_cast<uInt>(filtered.size());
    }
    int status = Z_OK;
    do {
      stream.next_out = buffer.data();
      stream.avail_out = static_cast<uInt>(buffer.size());
      status = zlib.Deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
      if (status == Z_STREAM_ERROR) ok = false;
      out.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - stream.avail_out);
    } while (ok && (stream.avail_out == 0 || (last && status != Z_STREAM_END)));
  }
  zlib.DeflateEnd(&stream);
  return ok;
}

}  // namespace

std::string EncodePalettePng(const FrameBuffer& picture, int targetWidth, int targetHeight) {
  const ZlibLibrary* zlib = Zlib();
  if (picture.Width <= 0 || picture.Height <= 0 || !zlib) return {};
  const int width = targetWidth > 0 ? targetWidth : picture.Width;
  const int height = targetHeight > 0 ? targetHeight : picture.Height;
  FrameBuffer scaled;
  const bool sameSize = width == picture.Width && height == picture.Height;
  if (!sameSize) scaled = ScaleFrameBuffer(picture, width, height);
  const FrameBuffer& image = sameSize ? picture : scaled;

  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  AppendBigEndian(header, static_cast<std::uint32_t>(width));
  AppendBigEndian(header, static_cast<std::uint32_t>(height));
  header += '\x04';        // 4 bits a pixel
  header += '\x03';        // palette indices
  header.append(3, '\0');  // deflate, no filter choice beyond type 0, no interlace
  AppendChunk(png, *zlib, "IHDR", header);
  std::string palette;
  for (const Rgb& c : image.Palette) {
    palette += static_cast<char>(c.Red);
    palette += static_cast<char>(c.Green);
    palette += static_cast<char>(c.Blue);
  }
  AppendChunk(png, *zlib, "PLTE", palette);
  std::string data;
  if (!CompressRows(image, *zlib, data)) return {};
  AppendChunk(png, *zlib, "IDAT", data);
  AppendChunk(png, *zlib, "IEND", "");
  return png;
}

}  // namespace antcalc
