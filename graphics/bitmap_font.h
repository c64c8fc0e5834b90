// Bitmap fonts of several cell sizes for redrawing a picture's texts when
// the picture is scaled: a text is never resampled, it is drawn whole from a
// font whose cell fits its scaled place.
#pragma once

#include <cstdint>
#include <span>

namespace antcalc {

struct BitmapFont {
  int Width = 0;  // cell in pixels
  int Height = 0;
  // 256 glyphs by code page 437 code, Height rows each, (Width + 7) / 8
  // bytes a row; bit 7 of a row's first byte is its leftmost pixel.
  const std::uint8_t* Glyphs = nullptr;

  bool Pixel(std::uint8_t code, int x, int y) const {
    const int bytesPerRow = (Width + 7) / 8;
    const std::uint8_t row = Glyphs[(code * Height + y) * bytesPerRow + x / 8];
    return (row & (0x80 >> (x % 8))) != 0;
  }
};

// The fonts, ordered by height, then width, smallest first. The 8 x 8 font
// of the graphics device is among them.
std::span<const BitmapFont> BitmapFonts();

}  // namespace antcalc
