// The scaler's fast paths (runs of background, repeated rows, the row
// interface) give exactly what the plain rule gives: each target pixel the
// first drawn pixel of the source pixels it covers, row by row, else the
// background.
#include <gtest/gtest.h>

#include <random>

#include "graphics/frame_buffer.h"

namespace antcalc {
namespace {

FrameBuffer PlainScale(const FrameBuffer& source, int width, int height) {
  FrameBuffer scaled = MakeFrameBuffer(width, height, source.Background);
  const auto span = [](int t, int from, int to) {
    const auto first = static_cast<int>(static_cast<long long>(t) * from / to);
    const auto last = static_cast<int>(static_cast<long long>(t + 1) * from / to);
    return std::pair{first, std::max(last, first + 1)};
  };
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const auto [x0, x1] = span(x, source.Width, width);
      const auto [y0, y1] = span(y, source.Height, height);
      std::uint8_t color = source.Background;
      for (int sx = x0; sx < x1 && color == source.Background; ++sx)
        for (int sy = y0; sy < y1 && color == source.Background; ++sy) color = source.At(sx, sy);
      SetPixel(scaled, x, y, color);
    }
  return scaled;
}

// Background with sparse strokes and a block, as a diagram has them.
FrameBuffer Sparse(int width, int height, unsigned seed) {
  std::mt19937 random(seed);
  FrameBuffer picture = MakeFrameBuffer(width, height, 1);
  for (int i = 0; i < width * height / 50; ++i)
    SetPixel(picture, static_cast<int>(random() % width), static_cast<int>(random() % height),
             static_cast<std::uint8_t>(random() % 16));
  for (int y = height / 3; y < height / 2; ++y)
    for (int x = width / 4; x < width / 2; ++x) SetPixel(picture, x, y, 14);
  return picture;
}

TEST(FrameScaling, EveryPathGivesThePlainResult) {
  struct Case {
    int sourceWidth, sourceHeight, width, height;
  };
  const Case cases[] = {
      {640, 480, 800, 500},    // enlarged, as for kitty at 10 x 20 cells
      {640, 480, 2400, 1550},  // enlarged three times and more
      {640, 480, 480, 312},    // shrunk, xterm's small font
      {640, 200, 1000, 620},   // a CGA picture
      {37, 11, 101, 7},        // odd sizes, wider but flatter
      {13, 5, 13, 5},          // the same size
  };
  for (const Case& c : cases) {
    const FrameBuffer source = Sparse(c.sourceWidth, c.sourceHeight, 5);
    const FrameBuffer expected = PlainScale(source, c.width, c.height);
    EXPECT_EQ(ScaleFrameBuffer(source, c.width, c.height).Pixels, expected.Pixels)
        << c.width << " x " << c.height;
    // Boxes: drawn exactly where a target pixel in them is.
    FrameScaler scaler(source, c.width, c.height);
    std::mt19937 random(9);
    for (int i = 0; i < 200; ++i) {
      const int left = static_cast<int>(random() % c.width),
                top = static_cast<int>(random() % c.height);
      const int right = left + 1 + static_cast<int>(random() % 12);
      const int bottom = top + 1 + static_cast<int>(random() % 12);
      bool drawn = false;
      for (int y = top; y < std::min(bottom, c.height); ++y)
        for (int x = left; x < std::min(right, c.width); ++x)
          drawn = drawn || expected.At(x, y) != source.Background;
      EXPECT_EQ(scaler.Drawn(left, top, right, bottom), drawn);
    }
  }
}

}  // namespace
}  // namespace antcalc
