// Writes graphics/bitmap_fonts.cpp, the bitmap fonts of several cell sizes
// in which a scaled picture's texts are redrawn, from the console fonts of
// Debian's console-setup-linux package (gzipped PSF 1 or PSF 2 files with a
// Unicode table).
//
//   make_bitmap_fonts OUTPUT.cpp FONT.psf.gz [FONT.psf.gz ...]
//
// The files of one cell size make one font: each code page 437 code takes
// the glyph of the first of them whose Unicode table lists the code's
// character. The 8 x 8 font is the graphics device's own (kFont8x8) and is
// not read here.
//
// The tables also name glyphs for characters they do not draw: the Uni2
// fonts show "║" as "│" and "▲" as "↑", and one leaves "¶" blank; hence a
// second file per size (FullGreek, the same design with all of the box
// drawing set). A glyph is taken only if it tells the code apart from every
// other code that the 8 x 8 font tells apart: where two such codes would
// share a picture, the one listed first keeps it and the other looks in the
// next file. An empty glyph is taken only for a code that is blank in the
// 8 x 8 font. Wrong names that no such clash reveals are listed in
// kWrongNames.
// A code no file draws gets its 8 x 8 glyph, enlarged (or narrowed) to the
// cell by nearest neighbour. The characters the program writes into its
// pictures (ASCII, the German letters and the box drawing set) must come
// from the files; the tool fails if one does not.
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console_font_files.h"
#include "graphics/font8x8.h"
#include "text/cp437.h"
#include "text/utf8.h"

namespace {

using antcalc::tools::ReadGzipFile;
using antcalc::tools::Twin;

// Height rows of (width + 7) / 8 bytes, as in BitmapFont.
using Bitmap = std::vector<std::uint8_t>;

// Where a file's Unicode table lists a character: the glyph, and the place
// of the character in that glyph's list (0 for the glyph's own name).
struct Listing {
  std::size_t glyph = 0;
  std::size_t place = 0;
};

struct PsfFont {
  std::string path;
  int width = 0;
  int height = 0;
  std::vector<Bitmap> glyphs;
  std::map<char32_t, Listing> listingOf;  // the first listing wins
};

std::uint32_t Le32(const std::string& data, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 4; i-- > 0;) value = (value << 8) | static_cast<std::uint8_t>(data[at + i]);
  return value;
}

// PSF 1: magic 36 04, mode (bit 0: 512 glyphs, bit 1: Unicode table), glyph
// height; 8 pixels wide, one byte a row. The table holds per glyph 16-bit
// little-endian code points up to FFFF; FFFE starts combining sequences.
// PSF 2: magic 72 B5 4A 86, then 32-bit little-endian version, header size,
// flags (bit 0: Unicode table), glyph count, bytes per glyph, height, width.
// The table holds per glyph UTF-8 characters up to an FF byte; FE starts
// sequences. Sequences are not used.
std::optional<PsfFont> LoadPsf(const std::string& path) {
  const std::optional<std::string> data = ReadGzipFile(path);
  if (!data || data->size() < 4) return std::nullopt;
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>((*data)[i]); };
  PsfFont font;
  font.path = path;
  std::size_t count = 0;
  std::size_t pos = 0;
  bool psf2 = false;
  if (byte(0) == 0x36 && byte(1) == 0x04) {
    if ((byte(2) & 2) == 0) return std::nullopt;
    count = (byte(2) & 1) != 0 ? 512 : 256;
    font.width = 8;
    font.height = byte(3);
    pos = 4;
  } else if (data->size() >= 32 && Le32(*data, 0) == 0x864AB572) {
    if ((Le32(*data, 12) & 1) == 0) return std::nullopt;
    count = Le32(*data, 16);
    font.height = static_cast<int>(Le32(*data, 24));
    font.width = static_cast<int>(Le32(*data, 28));
    if (Le32(*data, 20) != static_cast<std::uint32_t>(font.height * ((font.width + 7) / 8)))
      return std::nullopt;
    pos = Le32(*data, 8);
    psf2 = true;
  } else {
    return std::nullopt;
  }
  if (font.width < 1 || font.width > 16 || font.height < 1 || font.height > 64) return std::nullopt;
  const std::size_t size = static_cast<std::size_t>(font.height * ((font.width + 7) / 8));
  if (data->size() < pos + count * size) return std::nullopt;
  for (std::size_t g = 0; g < count; ++g, pos += size) {
    font.glyphs.emplace_back(data->begin() + static_cast<std::ptrdiff_t>(pos),
                             data->begin() + static_cast<std::ptrdiff_t>(pos + size));
  }
  for (std::size_t g = 0; g < count; ++g) {
    bool inSequences = false;
    for (std::size_t place = 0;; ++place) {
      char32_t code = 0;
      if (psf2) {
        if (pos >= data->size()) return std::nullopt;
        if (byte(pos) == 0xFF) {
          ++pos;
          break;
        }
        if (byte(pos) == 0xFE) {
          inSequences = true;
          ++pos;
          continue;
        }
        const antcalc::Utf8Char c = antcalc::ReadUtf8Char(std::string_view(*data).substr(pos, 4));
        if (c.status != antcalc::Utf8Status::Complete) return std::nullopt;
        code = c.code;
        pos += c.length;
      } else {
        if (pos + 2 > data->size()) return std::nullopt;
        code = static_cast<char32_t>(byte(pos) | (byte(pos + 1) << 8));
        pos += 2;
        if (code == 0xFFFF) break;
        if (code == 0xFFFE) inSequences = true;
      }
      if (!inSequences) font.listingOf.emplace(code, Listing{g, place});
    }
  }
  return font;
}

// Listings that name a glyph of another character and that the checks in
// Resolve cannot see, as no other code claims that glyph: by file name
// without ".psf.gz".
struct WrongName {
  std::string_view file;
  char32_t c;
};
constexpr WrongName kWrongNames[] = {
    {"FullGreek-VGA14", U'ⁿ'},     // a "©"
    {"FullGreek-VGA28x16", U'ⁿ'},  // a "©"
};

std::string Stem(const std::string& path) {
  std::string name = path.substr(path.find_last_of('/') + 1);
  for (const std::string_view suffix : {".gz", ".psf"}) {
    if (name.size() > suffix.size() && name.ends_with(suffix))
      name.resize(name.size() - suffix.size());
  }
  return name;
}

Bitmap Enlarged8x8(std::uint8_t code, int width, int height) {
  const int bytesPerRow = (width + 7) / 8;
  Bitmap bitmap(static_cast<std::size_t>(height * bytesPerRow), 0);
  const antcalc::Glyph8x8& glyph = antcalc::kFont8x8[code];
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int sourceX = x * 8 / width;
      if ((glyph[static_cast<std::size_t>(y * 8 / height)] & (0x80 >> sourceX)) != 0)
        bitmap[static_cast<std::size_t>(y * bytesPerRow + x / 8)] |=
            static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
  }
  return bitmap;
}

bool Blank(const Bitmap& bitmap) {
  return std::all_of(bitmap.begin(), bitmap.end(), [](std::uint8_t b) { return b == 0; });
}

// The glyphs of one cell size and where each came from.
struct CellFont {
  int width = 0;
  int height = 0;
  std::vector<PsfFont> files;  // first listed first
  std::array<Bitmap, 256> glyphs;
  std::array<int, 256> fileOf{};  // index into files, -1 for an enlarged 8 x 8 glyph
};

// A file glyph that a code may take: file index and listing.
struct Choice {
  int file = 0;
  Listing listing;
};

using Refusals = std::set<std::pair<int, std::size_t>>;  // (file, glyph)

std::optional<Choice> FirstChoice(const CellFont& font, int code, const Refusals& refused) {
  const char32_t c = antcalc::Cp437ToUnicode(static_cast<std::uint8_t>(code));
  const bool blankIn8x8 = Blank(Bitmap(antcalc::kFont8x8[static_cast<std::size_t>(code)].begin(),
                                       antcalc::kFont8x8[static_cast<std::size_t>(code)].end()));
  for (const char32_t name : {c, Twin(c)}) {
    for (std::size_t f = 0; f < font.files.size(); ++f) {
      const PsfFont& file = font.files[f];
      const auto it = file.listingOf.find(name);
      if (it == file.listingOf.end()) continue;
      const int index = static_cast<int>(f);
      if (refused.count({index, it->second.glyph}) != 0) continue;
      if (Blank(file.glyphs[it->second.glyph]) && !blankIn8x8) continue;
      return Choice{index, it->second};
    }
  }
  return std::nullopt;
}

// Picks every code's glyph. Codes that the 8 x 8 font draws differently must
// not share a picture: of such a group the code listed first (first file,
// then lowest glyph, then its own name before an alias) keeps the glyph, and
// the others are refused it and look further, until no group is left.
void Resolve(CellFont& font) {
  std::array<Refusals, 256> refused;
  std::array<std::optional<Choice>, 256> choice;
  while (true) {
    std::map<Bitmap, std::vector<int>> sharing;
    for (int code = 0; code < 256; ++code) {
      const std::size_t i = static_cast<std::size_t>(code);
      choice[i] = FirstChoice(font, code, refused[i]);
      if (choice[i]) {
        font.glyphs[i] =
            font.files[static_cast<std::size_t>(choice[i]->file)].glyphs[choice[i]->listing.glyph];
        font.fileOf[i] = choice[i]->file;
      } else {
        font.glyphs[i] = Enlarged8x8(static_cast<std::uint8_t>(code), font.width, font.height);
        font.fileOf[i] = -1;
      }
      sharing[font.glyphs[i]].push_back(code);
    }
    const auto rank = [&](int code) {
      const std::optional<Choice>& c = choice[static_cast<std::size_t>(code)];
      if (!c) return std::array<std::size_t, 4>{SIZE_MAX, 0, 0, static_cast<std::size_t>(code)};
      return std::array<std::size_t, 4>{static_cast<std::size_t>(c->file), c->listing.glyph,
                                        c->listing.place, static_cast<std::size_t>(code)};
    };
    bool changed = false;
    for (const auto& [bitmap, codes] : sharing) {
      const int keeper = *std::min_element(codes.begin(), codes.end(),
                                           [&](int a, int b) { return rank(a) < rank(b); });
      for (const int code : codes) {
        const std::size_t i = static_cast<std::size_t>(code);
        if (!choice[i] ||
            antcalc::kFont8x8[i] == antcalc::kFont8x8[static_cast<std::size_t>(keeper)])
          continue;
        refused[i].insert({choice[i]->file, choice[i]->listing.glyph});
        changed = true;
      }
    }
    if (!changed) return;
  }
}

// Every pair of codes that the 8 x 8 font tells apart differs here too.
std::optional<std::pair<int, int>> Confusion(const CellFont& font) {
  for (std::size_t a = 0; a < 256; ++a) {
    for (std::size_t b = a + 1; b < 256; ++b) {
      if (font.glyphs[a] == font.glyphs[b] && antcalc::kFont8x8[a] != antcalc::kFont8x8[b])
        return std::pair{static_cast<int>(a), static_cast<int>(b)};
    }
  }
  return std::nullopt;
}

// The codes of the characters the program writes into its pictures.
std::vector<int> CodesFromFiles() {
  std::vector<int> codes;
  for (int code = 0x20; code < 0x7F; ++code) codes.push_back(code);
  for (int code = 0xB3; code <= 0xDA; ++code) codes.push_back(code);  // box drawing
  for (const char32_t c : std::u32string_view(U"äöüÄÖÜß"))
    codes.push_back(*antcalc::UnicodeToCp437(c));
  return codes;
}

std::string Hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*X", digits, value);
  return text;
}

std::string CellName(int width, int height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

void WriteFile(std::ostream& out, const std::vector<CellFont>& fonts) {
  out << "// Generated by tools/make_bitmap_fonts.cpp; do not edit. The bitmap fonts\n"
         "// for a scaled picture's texts, from the console fonts of Debian's\n"
         "// console-setup-linux package. The package holds its console fonts public\n"
         "// domain; its copyright.fonts gives the terms of their BDF sources, among\n"
         "// them Terminus Font (ter-u*.bdf), Copyright (c) 2010 Dimitar Toshkov\n"
         "// Zhekov, with Reserved Font Name \"Terminus Font\", under the SIL Open Font\n"
         "// License 1.1, and u_vga16.bdf, Copyright (c) 2000, 2001 Dmitry\n"
         "// Bolkhovityanov, under an MIT-style permission notice. Per cell size the\n"
         "// files, the first listed first, and the codes none of them draws:\n";
  for (const CellFont& font : fonts) {
    out << "//   " << font.width << " x " << font.height << " from";
    for (std::size_t f = 0; f < font.files.size(); ++f)
      out << (f > 0 ? ",\n//     then " : " ") << font.files[f].path;
    out << ";\n//     8 x 8 glyph scaled to the cell:";
    int filled = 0;
    for (int code = 0; code < 256; ++code) {
      if (font.fileOf[static_cast<std::size_t>(code)] >= 0) continue;
      if (filled > 0 && filled % 12 == 0) out << "\n//    ";
      out << " " << Hex(static_cast<unsigned>(code), 2);
      ++filled;
    }
    if (filled == 0) out << " none";
    out << "\n";
  }
  out << "// The 8 x 8 font is the graphics device's kFont8x8. Each code page 437\n"
         "// code takes the glyph listed under its Unicode character, unless the\n"
         "// glyph would show it as another code or blank; a code no file draws gets\n"
         "// its 8 x 8 glyph scaled to the cell by nearest neighbour. A glyph is its\n"
         "// rows in hexadecimal, top row first, the leftmost pixel the high bit.\n"
         "// Regenerate with\n"
         "//   cmake --build <build folder> --target bitmap_fonts\n"
         "#include <array>\n#include <cstddef>\n#include <cstdint>\n#include <string_view>\n\n"
         "#include \"graphics/bitmap_font.h\"\n#include \"graphics/font8x8.h\"\n\n"
         "namespace antcalc {\n\nnamespace {\n\n"
         "using GlyphRows = std::array<std::string_view, 256>;\n\n"
         "// Bytes a glyph.\n"
         "template <int Width, int Height>\n"
         "constexpr std::size_t kGlyphSize = ((Width + 7) / 8) * Height;\n\n"
         "// The glyph rows as bytes, (Width + 7) / 8 a row. A malformed glyph stops\n"
         "// the compilation.\n"
         "template <int Width, int Height>\n"
         "constexpr std::array<std::uint8_t, 256 * kGlyphSize<Width, Height>> Unpack(\n"
         "    const GlyphRows& glyphs) {\n"
         "  std::array<std::uint8_t, 256 * kGlyphSize<Width, Height>> bytes{};\n"
         "  std::size_t n = 0;\n"
         "  for (const std::string_view rows : glyphs) {\n"
         "    const std::size_t start = n;\n"
         "    int high = -1;\n"
         "    for (const char c : rows) {\n"
         "      if (c == ' ') continue;\n"
         "      int digit = -1;\n"
         "      if (c >= '0' && c <= '9') digit = c - '0';\n"
         "      if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;\n"
         "      if (digit < 0) throw \"not a hexadecimal digit\";\n"
         "      if (high < 0) {\n"
         "        high = digit;\n"
         "      } else {\n"
         "        if (n - start == kGlyphSize<Width, Height>) throw \"too many rows\";\n"
         "        bytes[n++] = static_cast<std::uint8_t>(high * 16 + digit);\n"
         "        high = -1;\n"
         "      }\n"
         "    }\n"
         "    if (high >= 0 || n - start != kGlyphSize<Width, Height>) throw \"too few rows\";\n"
         "  }\n"
         "  return bytes;\n"
         "}\n\n";
  for (const CellFont& font : fonts) {
    const std::string name = CellName(font.width, font.height);
    const int digits = 2 * ((font.width + 7) / 8);
    out << "// clang-format off\nconstexpr GlyphRows kRows" << name << " = {\n";
    for (int code = 0; code < 256; ++code) {
      const std::size_t i = static_cast<std::size_t>(code);
      const Bitmap& glyph = font.glyphs[i];
      out << "    \"";
      for (int row = 0; row < font.height; ++row) {
        unsigned value = 0;
        for (int b = 0; b < digits / 2; ++b)
          value = (value << 8) | glyph[static_cast<std::size_t>(row * digits / 2 + b)];
        out << (row > 0 ? " " : "") << Hex(value, digits);
      }
      out << "\",  // 0x" << Hex(static_cast<unsigned>(code), 2);
      if (font.fileOf[i] < 0) out << " 8 x 8";
      if (font.fileOf[i] > 0)
        out << " " << Stem(font.files[static_cast<std::size_t>(font.fileOf[i])].path);
      out << "\n";
    }
    out << "};\n// clang-format on\nconstexpr auto kGlyphs" << name << " = Unpack<" << font.width
        << ", " << font.height << ">(kRows" << name << ");\n\n";
  }
  out << "}  // namespace\n\nstd::span<const BitmapFont> BitmapFonts() {\n"
         "  static const BitmapFont fonts[] = {\n";
  bool listed8x8 = false;
  const auto list8x8 = [&] {
    out << "      {8, 8, kFont8x8[0].data()},  // the graphics device's font\n";
    listed8x8 = true;
  };
  for (const CellFont& font : fonts) {
    if (!listed8x8 && std::pair{font.height, font.width} > std::pair{8, 8}) list8x8();
    out << "      {" << font.width << ", " << font.height << ", kGlyphs"
        << CellName(font.width, font.height) << ".data()},  // " << Stem(font.files[0].path)
        << "\n";
  }
  if (!listed8x8) list8x8();
  out << "  };\n  return fonts;\n}\n\n}  // namespace antcalc\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: make_bitmap_fonts OUTPUT.cpp FONT.psf.gz [FONT.psf.gz ...]\n";
    return 2;
  }
  std::vector<CellFont> fonts;
  for (int i = 2; i < argc; ++i) {
    std::optional<PsfFont> file = LoadPsf(argv[i]);
    if (!file) {
      std::cerr << "make_bitmap_fonts: " << argv[i]
                << " is not a PSF font with a Unicode table of at most 16 x 64 pixels\n";
      return 1;
    }
    if (file->width == 8 && file->height == 8) {
      std::cerr << "make_bitmap_fonts: " << argv[i] << " is 8 x 8, the size of kFont8x8\n";
      return 1;
    }
    auto cell = std::find_if(fonts.begin(), fonts.end(), [&](const CellFont& font) {
      return font.width == file->width && font.height == file->height;
    });
    if (cell == fonts.end()) {
      fonts.push_back(CellFont{file->width, file->height});
      cell = fonts.end() - 1;
    }
    for (const WrongName& wrong : kWrongNames) {
      if (Stem(file->path) == wrong.file) file->listingOf.erase(wrong.c);
    }
    cell->files.push_back(std::move(*file));
  }
  std::sort(fonts.begin(), fonts.end(), [](const CellFont& a, const CellFont& b) {
    return std::pair{a.height, a.width} < std::pair{b.height, b.width};
  });

  for (CellFont& font : fonts) {
    Resolve(font);
    if (const auto pair = Confusion(font)) {
      std::cerr << "make_bitmap_fonts: " << CellName(font.width, font.height) << " shows codes "
                << Hex(static_cast<unsigned>(pair->first), 2) << " and "
                << Hex(static_cast<unsigned>(pair->second), 2) << " alike\n";
      return 1;
    }
    for (const int code : CodesFromFiles()) {
      if (font.fileOf[static_cast<std::size_t>(code)] < 0) {
        std::cerr << "make_bitmap_fonts: no file of " << CellName(font.width, font.height)
                  << " draws code " << Hex(static_cast<unsigned>(code), 2) << "\n";
        return 1;
      }
    }
  }

  std::ofstream out(argv[1]);
  WriteFile(out, fonts);
  if (!out) {
    std::cerr << "make_bitmap_fonts: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
