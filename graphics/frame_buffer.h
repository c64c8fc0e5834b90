// The picture of the graphics device: one palette index per pixel, and the
// palette that turns indices into colours.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace antcalc {

struct Rgb {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
  bool operator==(const Rgb&) const = default;
};

// The 16 colours of the PC palette, by index.
inline constexpr std::array<Rgb, 16> kPcPalette = {{
    {0x00, 0x00, 0x00},  // 0 black
    {0x00, 0x00, 0xAA},  // 1 blue
    {0x00, 0xAA, 0x00},  // 2 green
    {0x00, 0xAA, 0xAA},  // 3 cyan
    {0xAA, 0x00, 0x00},  // 4 red
    {0xAA, 0x00, 0xAA},  // 5 magenta
    {0xAA, 0x55, 0x00},  // 6 brown
    {0xAA, 0xAA, 0xAA},  // 7 light grey
    {0x55, 0x55, 0x55},  // 8 dark grey
    {0x55, 0x55, 0xFF},  // 9 light blue
    {0x55, 0xFF, 0x55},  // 10 light green
    {0x55, 0xFF, 0xFF},  // 11 light cyan
    {0xFF, 0x55, 0x55},  // 12 light red
    {0xFF, 0x55, 0xFF},  // 13 light magenta
    {0xFF, 0xFF, 0x55},  // 14 yellow
    {0xFF, 0xFF, 0xFF},  // 15 white
}};

struct FrameBuffer {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;  // row by row from the top, indices 0-15
  // The colour index of the background: every pixel not drawn holds it.
  std::uint8_t Background = 0;
  std::array<Rgb, 16> Palette = kPcPalette;

  std::uint8_t At(int x, int y) const {
    return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                  static_cast<std::size_t>(x)];
  }
};

// A picture of width x height pixels in the background colour.
FrameBuffer MakeFrameBuffer(int width, int height, std::uint8_t background);

// The pixel sink every drawing goes through: points off the picture are
// dropped here, so the primitives need no clipping of their own.
void SetPixel(FrameBuffer& picture, int x, int y, std::uint8_t color);

// The picture scaled to width x height: each target pixel takes the pixels
// of the source it covers, a drawn one before the background, so thin lines
// and text strokes are kept when the picture shrinks.
FrameBuffer ScaleFrameBuffer(const FrameBuffer& picture, int width, int height);

// The same a row at a time, for pictures too large to hold whole. Reads the
// source, which must outlive it.
class FrameScaler {
 public:
  FrameScaler(const FrameBuffer& source, int width, int height);
  // Target row y into out[0, width). Fastest from the top down: enlarged,
  // a row that shows the same source rows as the last is copied.
  void Row(int y, std::uint8_t* out);
  // Whether any target pixel in [left, right) x [top, bottom) is drawn,
  // that is not the background.
  bool Drawn(int left, int top, int right, int bottom) const;

 private:
  const FrameBuffer& source_;
  int width_, height_;
  std::vector<int> columns_, rows_;  // the source spans [first, last) of each target pixel
  std::vector<int> targetStarts_;    // enlarged across: each source column's first target pixel
  std::vector<std::uint8_t> folded_, last_;
  int lastFirst_ = -1, lastEnd_ = -1;  // the source rows of `last_`
};

// Gives the whole background a new colour: pixels of the old background
// colour take the new one.
void ChangeBackground(FrameBuffer& picture, std::uint8_t color);

}  // namespace antcalc
