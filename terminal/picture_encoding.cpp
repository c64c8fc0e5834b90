#include "terminal/picture_encoding.h"

#include <sixel/sixel.h>

#include <vector>

namespace antcalc {

namespace {

int AppendSixel(char* data, int size, void* priv) {
  static_cast<std::string*>(priv)->append(data, static_cast<std::size_t>(size));
  return size;
}

}  // namespace

std::string EncodeSixel(const FrameBuffer& picture) {
  std::string out;
  if (picture.Width <= 0 || picture.Height <= 0) return out;
  sixel_output_t* output = nullptr;
  sixel_dither_t* dither = nullptr;
  if (SIXEL_FAILED(sixel_output_new(&output, AppendSixel, &out, nullptr))) return {};
  if (SIXEL_FAILED(sixel_dither_new(&dither, 16, nullptr))) {
    sixel_output_unref(output);
    return {};
  }
  unsigned char palette[16 * 3];
  for (int i = 0; i < 16; ++i) {
    palette[i * 3] = picture.Palette[i].Red;
    palette[i * 3 + 1] = picture.Palette[i].Green;
    palette[i * 3 + 2] = picture.Palette[i].Blue;
  }
  sixel_dither_set_palette(dither, palette);
  sixel_dither_set_pixelformat(dither, SIXEL_PIXELFORMAT_PAL8);
  std::vector<unsigned char> pixels(picture.Pixels.begin(), picture.Pixels.end());
  SIXELSTATUS status =
      sixel_encode(pixels.data(), picture.Width, picture.Height, 8, dither, output);
  sixel_dither_unref(dither);
  sixel_output_unref(output);
  if (SIXEL_FAILED(status)) return {};
  return out;
}

std::string Base64(std::string_view bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                 static_cast<unsigned char>(bytes[i + 1]) << 8 |
                 static_cast<unsigned char>(bytes[i + 2]);
    out += kDigits[v >> 18];
    out += kDigits[(v >> 12) & 63];
    out += kDigits[(v >> 6) & 63];
    out += kDigits[v & 63];
  }
  if (i < bytes.size()) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kDigits[v >> 18];
    out += kDigits[(v >> 12) & 63];
    out += i + 1 < bytes.size() ? kDigits[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::string KittyShowImage(std::string_view png, int columns, int rows, int id) {
  // q=2: no replies (they would arrive as keys); C=1: the cursor stays, so
  // nothing scrolls. The payload goes in chunks of at most 4096 bytes.
  std::string data = Base64(png);
  std::string out;
  constexpr std::size_t kChunk = 4096;
  for (std::size_t at = 0; at < data.size() || at == 0; at += kChunk) {
    bool more = at + kChunk < data.size();
    out += "\x1b_G";
    if (at == 0) {
      out += "a=T,f=100,q=2,C=1,i=" + std::to_string(id) + ",c=" + std::to_string(columns) +
             ",r=" + std::to_string(rows) + ",";
    }
    out += more ? "m=1;" : "m=0;";
    out.append(data, at, kChunk);
    out += "\x1b\\";
    if (data.empty()) break;
  }
  return out;
}

std::string KittyDeleteImage(int id) {
  return "\x1b_Ga=d,d=I,q=2,i=" + std::to_string(id) + "\x1b\\";
}

std::string Iterm2ShowImage(std::string_view png, int columns, int rows) {
  return "\x1b]1337;File=inline=1;size=" + std::to_string(png.size()) +
         ";width=" + std::to_string(columns) + ";height=" + std::to_string(rows) +
         ";preserveAspectRatio=0:" + Base64(png) + "\a";
}

}  // namespace antcalc
