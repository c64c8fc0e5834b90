// The palette PNG of a frame buffer: 4 bits per pixel, the PC colours, and
// nearest-neighbour scaling.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "graphics/frame_buffer.h"
#include "graphics/png_image.h"
#include "harness/png_reading.h"

namespace antcalc {
namespace {

// An 8 x 2 picture of the 16 colours in order.
FrameBuffer SixteenColours() {
  FrameBuffer picture = MakeFrameBuffer(8, 2, 0);
  for (int i = 0; i < 16; ++i) SetPixel(picture, i % 8, i / 8, static_cast<std::uint8_t>(i));
  return picture;
}

TEST(PalettePng, IsAFourBitPaletteImageOfThePcColours) {
  const FrameBuffer picture = SixteenColours();
  const std::string png = EncodePalettePng(picture, 0, 0);
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  EXPECT_EQ(png[24], 4) << "bit depth";
  EXPECT_EQ(png[25], 3) << "colour type: palette";
  const test::RgbPixels decoded = test::ReadPng(png);
  ASSERT_EQ(decoded.width, 8);
  ASSERT_EQ(decoded.height, 2);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(decoded.At(i % 8, i / 8), kPcPalette[i]) << i;
  EXPECT_EQ(kPcPalette[6], (Rgb{0xAA, 0x55, 0x00}));
  EXPECT_EQ(kPcPalette[14], (Rgb{0xFF, 0xFF, 0x55}));
}

TEST(PalettePng, ScalesByNearestNeighbour) {
  const FrameBuffer picture = SixteenColours();
  const test::RgbPixels decoded = test::ReadPng(EncodePalettePng(picture, 20, 5));
  ASSERT_EQ(decoded.width, 20);
  ASSERT_EQ(decoded.height, 5);
  // Target x takes source x * 8 / 20, target y source y * 2 / 5.
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 20; ++x)
      EXPECT_EQ(decoded.At(x, y), kPcPalette[picture.At(x * 8 / 20, y * 2 / 5)]) << x << "," << y;
}

TEST(PalettePng, AnEmptyPictureGivesNoBytes) {
  EXPECT_TRUE(EncodePalettePng(FrameBuffer{}, 100, 100).empty());
}

}  // namespace
}  // namespace antcalc
