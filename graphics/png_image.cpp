#include "graphics/png_image.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "graphics/deflate.h"

namespace antcalc {

namespace {

void AppendBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// A chunk: its length, type, data and the CRC of type and data.
void AppendChunk(std::string& out, const char* type, const std::string& data) {
  AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.append(type, 4);
  out += data;
  AppendBigEndian(out, Crc32(0, out.data() + start, out.size() - start));
}

}  // namespace

std::string EncodePalettePng(const PixelRows& rows) {
  if (rows.Width <= 0 || rows.Height <= 0) return {};
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  AppendBigEndian(header, static_cast<std::uint32_t>(rows.Width));
  AppendBigEndian(header, static_cast<std::uint32_t>(rows.Height));
  header += '\x04';        // 4 bits a pixel
  header += '\x03';        // palette indices
  header.append(3, '\0');  // deflate, adaptive filters, no interlace
  AppendChunk(png, "IHDR", header);
  std::string palette;
  for (const Rgb& c : rows.Palette) {
    palette += static_cast<char>(c.Red);
    palette += static_cast<char>(c.Green);
    palette += static_cast<char>(c.Blue);
  }
  AppendChunk(png, "PLTE", palette);
  // The rows two pixels a byte, each after its filter byte 0 (none): the
  // compressor finds the runs and the rows that repeat the row above.
  const auto width = static_cast<std::size_t>(rows.Width);
  const std::size_t rowBytes = 1 + (width + 1) / 2;
  std::vector<std::uint8_t> data(rowBytes * static_cast<std::size_t>(rows.Height));
  std::vector<std::uint8_t> pixels(width + 1, 0);  // an odd row's last nibble stays 0
  for (int y = 0; y < rows.Height; ++y) {
    rows.Row(y, pixels.data());
    std::uint8_t* out = &data[static_cast<std::size_t>(y) * rowBytes];
    out[0] = 0;
    std::size_t x = 0;
    // Eight pixels into four bytes at a time: each even pixel shifted up
    // beside the odd one after it (in a little-endian word).
    for (; std::endian::native == std::endian::little && x + 8 <= width; x += 8) {
      std::uint64_t eight;
      std::memcpy(&eight, &pixels[x], 8);
      eight &= 0x0F0F0F0F0F0F0F0Fu;
      const std::uint64_t pairs = eight << 4 | eight >> 8;
      for (int k = 0; k < 4; ++k)
        out[1 + x / 2 + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(pairs >> (16 * k));
    }
    for (; x < width; x += 2)
      out[1 + x / 2] = static_cast<std::uint8_t>((pixels[x] & 15) << 4 | (pixels[x + 1] & 15));
  }
  AppendChunk(png, "IDAT", ZlibCompress(data.data(), data.size(), rowBytes));
  AppendChunk(png, "IEND", "");
  return png;
}

std::string EncodePalettePng(const FrameBuffer& picture, int targetWidth, int targetHeight) {
  if (picture.Width <= 0 || picture.Height <= 0) return {};
  const int width = targetWidth > 0 ? targetWidth : picture.Width;
  const int height = targetHeight > 0 ? targetHeight : picture.Height;
  if (width == picture.Width && height == picture.Height) return EncodePalettePng(RowsOf(picture));
  const FrameBuffer scaled = ScaleFrameBuffer(picture, width, height);
  return EncodePalettePng(RowsOf(scaled));
}

}  // namespace antcalc
