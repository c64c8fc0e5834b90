// Writes graphics/font8x8.cpp, the 8 x 8 glyphs of the 256 code page 437
// codes for the graphics device, from the public-domain 8 x 8 VGA console
// fonts of Debian's console-setup-linux package (PSF 1 files, gzipped, with a
// Unicode table).
//
//   make_font8x8 OUTPUT.cpp FONT.psf.gz [FONT.psf.gz ...]
//
// Each code takes the glyph of the first font whose Unicode table lists the
// code's character. No 8 x 8 font of the package has all of code page 437:
// the Greek letters and symbols 0xE0-0xF0 (all but "ß" and "µ") and the
// peseta sign 0x9E are missing or stand under the wrong Unicode names (the
// "π" of these fonts is a "≡", their "Γ" a "├"), so those glyphs are drawn
// below in the same style; "⌐" is "¬" mirrored. FullCyrSlav-VGA8 comes first
// as the one with distinct double-line box characters.
#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "console_font_files.h"
#include "text/cp437.h"

namespace {

using antcalc::tools::ReadGzipFile;
using antcalc::tools::Twin;

using Glyph = std::array<std::uint8_t, 8>;

struct PsfFont {
  std::string path;
  std::vector<Glyph> glyphs;
  std::map<char32_t, std::size_t> glyphOf;  // character -> glyph index
};

// PSF 1: magic 36 04, mode (bit 0: 512 glyphs, bit 1: Unicode table), glyph
// height; the glyphs, one byte per row; then per glyph 16-bit little-endian
// code points up to FFFF, where FFFE starts combining sequences (not used).
std::optional<PsfFont> LoadPsf1(const std::string& path) {
  const std::optional<std::string> data = ReadGzipFile(path);
  if (!data || data->size() < 4) return std::nullopt;
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>((*data)[i]); };
  if (byte(0) != 0x36 || byte(1) != 0x04) return std::nullopt;
  const std::uint8_t mode = byte(2);
  const std::size_t height = byte(3);
  const std::size_t count = (mode & 1) != 0 ? 512 : 256;
  if (height != 8 || (mode & 2) == 0) return std::nullopt;
  std::size_t pos = 4;
  if (data->size() < pos + count * height) return std::nullopt;
  PsfFont font;
  font.path = path;
  for (std::size_t g = 0; g < count; ++g) {
    Glyph glyph{};
    for (std::size_t row = 0; row < 8; ++row) glyph[row] = byte(pos++);
    font.glyphs.push_back(glyph);
  }
  for (std::size_t g = 0; g < count; ++g) {
    bool inSequences = false;
    while (true) {
      if (pos + 2 > data->size()) return std::nullopt;
      const char32_t code = static_cast<char32_t>(byte(pos) | (byte(pos + 1) << 8));
      pos += 2;
      if (code == 0xFFFF) break;
      if (code == 0xFFFE) inSequences = true;
      if (!inSequences) font.glyphOf.emplace(code, g);  // first listing wins
    }
  }
  return font;
}

// Rows as pictures: '#' is a set pixel, the leftmost column is bit 7.
Glyph Draw(const std::array<const char*, 8>& rows) {
  Glyph glyph{};
  for (std::size_t row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column) {
      if (rows[row][column] == '#') glyph[row] |= static_cast<std::uint8_t>(0x80 >> column);
    }
  }
  return glyph;
}

// Glyphs the package's 8 x 8 fonts lack or hold under the wrong name.
const std::map<char32_t, Glyph>& DrawnGlyphs() {
  static const std::map<char32_t, Glyph> glyphs = {
      {U'₧', Draw({"#####...", "##..##..", "##..##..", "#####.#.", "##..####", "##...#..",
                   "##...##.", "........"})},
      {U'α', Draw({"........", "........", ".###.##.", "##.###..", "##.#....", "##.###..",
                   ".###.##.", "........"})},
      {U'Γ', Draw({"#######.", "##...##.", "##......", "##......", "##......", "##......",
                   "##......", "........"})},
      {U'π', Draw({"........", "#######.", ".##.##..", ".##.##..", ".##.##..", ".##.##..",
                   ".##.##..", "........"})},
      {U'Σ', Draw({"#######.", "##...##.", ".##.....", "..##....", ".##.....", "##...##.",
                   "#######.", "........"})},
      {U'σ', Draw({"........", "........", ".######.", "##.##...", "##.##...", "##.##...",
                   ".###....", "........"})},
      {U'τ', Draw({"........", ".###.##.", "##.###..", "...##...", "...##...", "...##...",
                   "...##...", "........"})},
      {U'Φ', Draw({"######..", "..##....", ".####...", "##..##..", "##..##..", ".####...",
                   "..##....", "######.."})},
      {U'Θ', Draw({"..###...", ".##.##..", "##...##.", "#######.", "##...##.", ".##.##..",
                   "..###...", "........"})},
      {U'Ω', Draw({"..###...", ".##.##..", "##...##.", "##...##.", ".##.##..", ".##.##..",
                   "###.###.", "........"})},
      {U'δ', Draw({"..####..", ".##.....", "..##....", ".#####..", "##..##..", "##..##..",
                   ".####...", "........"})},
      {U'∞', Draw({"........", "........", ".##.##..", "#..#..#.", "#..#..#.", ".##.##..",
                   "........", "........"})},
      {U'φ', Draw({".....##.", "....##..", ".######.", "##.##.##", "##.##.##", ".######.",
                   ".##.....", "##......"})},
      {U'ε', Draw({"..####..", ".##.....", "##......", "######..", "##......", ".##.....",
                   "..####..", "........"})},
      {U'∩', Draw({".####...", "##..##..", "##..##..", "##..##..", "##..##..", "##..##..",
                   "##..##..", "........"})},
      {U'≡', Draw({"........", "######..", "........", "######..", "........", "######..",
                   "........", "........"})},
  };
  return glyphs;
}

// The font glyphs of a 7-pixel-wide design leave the rightmost column free;
// mirroring keeps it free.
Glyph Mirror(const Glyph& glyph) {
  Glyph out{};
  for (std::size_t row = 0; row < 8; ++row) {
    std::uint8_t bits = 0;
    for (int column = 0; column < 7; ++column) {
      if ((glyph[row] & (0x80 >> column)) != 0)
        bits |= static_cast<std::uint8_t>(0x80 >> (6 - column));
    }
    out[row] = bits;
  }
  return out;
}

std::optional<Glyph> FromFonts(const std::vector<PsfFont>& fonts, char32_t c) {
  for (const char32_t name : {c, Twin(c)}) {
    for (const PsfFont& font : fonts) {
      const auto it = font.glyphOf.find(name);
      if (it != font.glyphOf.end()) return font.glyphs[it->second];
    }
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: make_font8x8 OUTPUT.cpp FONT.psf.gz [FONT.psf.gz ...]\n";
    return 2;
  }
  std::vector<PsfFont> fonts;
  for (int i = 2; i < argc; ++i) {
    std::optional<PsfFont> font = LoadPsf1(argv[i]);
    if (!font) {
      std::cerr << "make_font8x8: " << argv[i]
                << " is not an 8 x 8 PSF 1 font with a Unicode table\n";
      return 1;
    }
    fonts.push_back(std::move(*font));
  }

  std::array<Glyph, 256> table{};
  std::array<std::string, 256> origin{};
  for (int code = 0; code < 256; ++code) {
    const char32_t c = antcalc::Cp437ToUnicode(static_cast<std::uint8_t>(code));
    const auto drawn = DrawnGlyphs().find(c);
    if (drawn != DrawnGlyphs().end()) {
      table[code] = drawn->second;
      origin[code] = "drawn";
    } else if (c == U'⌐' && FromFonts(fonts, U'¬')) {
      table[code] = Mirror(*FromFonts(fonts, U'¬'));
      origin[code] = "mirrored";
    } else if (std::optional<Glyph> glyph = FromFonts(fonts, c)) {
      table[code] = *glyph;
    } else {
      std::cerr << "make_font8x8: no glyph for code " << code << "\n";
      return 1;
    }
  }

  std::ofstream out(argv[1]);
  out << "// Generated by tools/make_font8x8.cpp; do not edit. From the 8 x 8 VGA\n"
         "// console fonts (public domain) of Debian's console-setup-linux package,\n"
         "// the first listed first:\n";
  for (const PsfFont& font : fonts) out << "//   " << font.path << "\n";
  out << "// Each code page 437 code takes the glyph listed under its Unicode\n"
         "// character. The Greek letters and symbols that these fonts lack or hold\n"
         "// under the wrong name are drawn in the tool. Regenerate with\n"
         "//   cmake --build <build folder> --target font8x8\n"
         "#include \"graphics/font8x8.h\"\n\nnamespace antcalc {\n\n"
         "// clang-format off\n"
         "const std::array<Glyph8x8, 256> kFont8x8 = {{\n";
  for (int code = 0; code < 256; ++code) {
    out << "    {";
    for (std::size_t row = 0; row < 8; ++row) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02X", table[code][row]);
      out << (row ? ", " : "") << hex;
    }
    char label[64];
    std::snprintf(label, sizeof label, "},  // 0x%02X", code);
    out << label;
    if (!origin[code].empty()) out << " " << origin[code];
    out << "\n";
  }
  out << "}};\n// clang-format on\n\n}  // namespace antcalc\n";
  if (!out) {
    std::cerr << "make_font8x8: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
