#include "terminal/picture_encoding.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <vector>

namespace antcalc {

namespace {

// Sixel colours are percentages.
int Percent(std::uint8_t component) {
  return (component * 100 + 127) / 255;
}

void AppendNumber(std::string& out, int value) {
  char digits[12];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, end);
}

void AppendRun(std::string& out, int run, std::uint8_t sixel) {
  const char c = static_cast<char>('?' + sixel);
  if (run > 3) {
    out += '!';
    AppendNumber(out, run);
    out += c;
  } else {
    out.append(static_cast<std::size_t>(run), c);
  }
}

// One colour's sixels of a band, run-length coded: the colour occurs in
// columns [first, last], so the columns before are one empty run and those
// after are left out.
void AppendSixelRow(std::string& out, const std::uint8_t* sixels, int first, int last) {
  if (first > 0) AppendRun(out, first, 0);
  for (int x = first; x <= last;) {
    int run = 1;
    while (x + run <= last && sixels[x + run] == sixels[x]) ++run;
    AppendRun(out, run, sixels[x]);
    x += run;
  }
}

}  // namespace

// Bands of six rows; in each, every colour that occurs paints its pixels,
// one colour after the other from the band's left edge.
std::string EncodeSixel(const PixelRows& rows) {
  std::string out;
  if (rows.Width <= 0 || rows.Height <= 0) return out;
  const int width = rows.Width;
  const auto columns = static_cast<std::size_t>(width);
  out.reserve(columns * static_cast<std::size_t>(rows.Height) / 16);
  out += "\x1bPq\"1;1;";
  AppendNumber(out, width);
  out += ';';
  AppendNumber(out, rows.Height);
  for (int i = 0; i < 16; ++i) {
    const Rgb& c = rows.Palette[static_cast<std::size_t>(i)];
    out += '#';
    AppendNumber(out, i);
    out += ";2;";
    AppendNumber(out, Percent(c.Red));
    out += ';';
    AppendNumber(out, Percent(c.Green));
    out += ';';
    AppendNumber(out, Percent(c.Blue));
  }
  std::vector<std::uint8_t> sixels(16 * columns, 0), band(6 * columns);
  // Where each colour occurs in the band: columns [first, last].
  std::array<int, 16> first{}, last{};
  for (int top = 0; top < rows.Height; top += 6) {
    const int height = std::min(6, rows.Height - top);
    for (int row = 0; row < height; ++row)
      rows.Row(top + row, &band[static_cast<std::size_t>(row) * columns]);
    first.fill(width);
    last.fill(-1);
    const auto mark = [&](std::size_t color, int from, int to) {
      first[color] = std::min(first[color], from);
      last[color] = std::max(last[color], to);
    };
    // One column's pixels into its colours' sixels.
    const auto paint = [&](std::size_t column) {
      for (int row = 0; row < height; ++row) {
        const std::size_t color = band[static_cast<std::size_t>(row) * columns + column] & 15u;
        sixels[color * columns + column] |= static_cast<std::uint8_t>(1 << row);
        mark(color, static_cast<int>(column), static_cast<int>(column));
      }
    };
    std::size_t x = 0;
    // Eight columns of one colour top to bottom, as most of a picture is,
    // at a time; the others pixel by pixel.
    const auto full = static_cast<std::uint8_t>((1 << height) - 1);
    for (; x + 8 <= columns; x += 8) {
      std::uint64_t word;
      std::memcpy(&word, &band[x], 8);
      bool same = (word & 0xF0F0F0F0F0F0F0F0u) == 0 && word == (word & 0xFF) * 0x0101010101010101u;
      for (int row = 1; row < height && same; ++row) {
        std::uint64_t below;
        std::memcpy(&below, &band[static_cast<std::size_t>(row) * columns + x], 8);
        same = below == word;
      }
      if (same) {
        const std::size_t color = word & 15u;
        std::memset(&sixels[color * columns + x], full, 8);
        mark(color, static_cast<int>(x), static_cast<int>(x) + 7);
        continue;
      }
      for (std::size_t column = x; column < x + 8; ++column) paint(column);
    }
    for (; x < columns; ++x) paint(x);
    bool firstColor = true;
    for (std::size_t color = 0; color < 16; ++color) {
      if (last[color] < 0) continue;
      if (!firstColor) out += '$';  // back to the band's left edge
      firstColor = false;
      out += '#';
      AppendNumber(out, static_cast<int>(color));
      std::uint8_t* colorSixels = &sixels[color * columns];
      AppendSixelRow(out, colorSixels, first[color], last[color]);
      std::fill(colorSixels + first[color], colorSixels + last[color] + 1, 0);
    }
    if (top + 6 < rows.Height) out += '-';
  }
  out += "\x1b\\";
  return out;
}

std::string EncodeSixel(const FrameBuffer& picture) {
  return EncodeSixel(RowsOf(picture));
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
