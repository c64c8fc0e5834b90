// The bitmap fonts for a scaled picture's texts: their order, and that no
// figure a picture shows can be mistaken for another.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/bitmap_font.h"
#include "graphics/font8x8.h"
#include "text/cp437.h"

namespace antcalc {
namespace {

std::vector<bool> Pixels(const BitmapFont& font, std::uint8_t code) {
  std::vector<bool> pixels;
  for (int y = 0; y < font.Height; ++y) {
    for (int x = 0; x < font.Width; ++x) pixels.push_back(font.Pixel(code, x, y));
  }
  return pixels;
}

std::string Cell(const BitmapFont& font) {
  return std::to_string(font.Width) + " x " + std::to_string(font.Height);
}

TEST(BitmapFonts, AreOrderedByHeightThenWidthAndHoldTheDeviceFont) {
  const auto fonts = BitmapFonts();
  ASSERT_GT(fonts.size(), 1u);
  int devicesFont = 0;
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    ASSERT_NE(fonts[i].Glyphs, nullptr) << Cell(fonts[i]);
    if (fonts[i].Width == 8 && fonts[i].Height == 8) {
      EXPECT_EQ(fonts[i].Glyphs, kFont8x8[0].data());
      ++devicesFont;
    }
    if (i > 0) {
      const BitmapFont& a = fonts[i - 1];
      const BitmapFont& b = fonts[i];
      EXPECT_TRUE(a.Height < b.Height || (a.Height == b.Height && a.Width < b.Width))
          << Cell(a) << " before " << Cell(b);
    }
  }
  EXPECT_EQ(devicesFont, 1);
}

// Each group's characters must differ from one another in every font: the
// number figures, the German letters against their plain look-alikes, and
// the figures against the letters nearest to them.
TEST(BitmapFonts, TellLookAlikesApart) {
  const char* const kGroups[] = {
      "0123456789.", "aä", "oö", "uü", "AÄ", "OÖ", "UÜ", "ßB", "ßs", "0O", "1lI", "5S", "8B",
  };
  for (const BitmapFont& font : BitmapFonts()) {
    for (const char* group : kGroups) {
      const std::string codes = Utf8ToCp437(group);
      for (std::size_t i = 0; i < codes.size(); ++i) {
        for (std::size_t j = i + 1; j < codes.size(); ++j) {
          const auto a = static_cast<std::uint8_t>(codes[i]);
          const auto b = static_cast<std::uint8_t>(codes[j]);
          EXPECT_NE(Pixels(font, a), Pixels(font, b))
              << Cell(font) << ": " << Cp437ToUtf8(std::string(1, codes[i])) << " and "
              << Cp437ToUtf8(std::string(1, codes[j])) << " look the same";
        }
      }
    }
  }
}

TEST(BitmapFonts, BlankIsEmptyAndFiguresAreNot) {
  for (const BitmapFont& font : BitmapFonts()) {
    EXPECT_EQ(Pixels(font, ' '), std::vector<bool>(font.Width * font.Height, false)) << Cell(font);
    for (const std::uint8_t code : Utf8ToCp437("0.AaäßÖ─═║┼╬")) {
      EXPECT_NE(Pixels(font, code), std::vector<bool>(font.Width * font.Height, false))
          << Cell(font) << ": " << Cp437ToUtf8(std::string(1, static_cast<char>(code)));
    }
  }
}

}  // namespace
}  // namespace antcalc
