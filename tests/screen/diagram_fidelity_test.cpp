// Both diagrams as a terminal gets them, at the cell sizes people use: every
// text of the diagram is in the decoded image exactly as its glyphs are,
// with nothing else drawn inside its boxes, and the image fits what the
// terminal takes. A picture shrunk by resampling made 51.7 read as 61.7.
#include <gtest/gtest.h>
#include <sixel/sixel.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "graphics/graphics_device.h"
#include "graphics/picture_scaling.h"
#include "graphics/png_image.h"
#include "harness/picture_check.h"
#include "harness/png_reading.h"
#include "parabola/parabola_diagram.h"
#include "terminal/picture_display.h"
#include "terminal/picture_encoding.h"
#include "yagi/yagi_diagram.h"

namespace antcalc::test {
namespace {

RgbPixels DecodeSixel(std::string sixel, const std::array<Rgb, 16>& palette16) {
  unsigned char* pixels = nullptr;
  unsigned char* palette = nullptr;
  int width = 0, height = 0, colors = 0;
  RgbPixels image;
  if (SIXEL_FAILED(sixel_decode_raw(reinterpret_cast<unsigned char*>(sixel.data()),
                                    static_cast<int>(sixel.size()), &pixels, &width, &height,
                                    &palette, &colors, nullptr)))
    return image;
  image.width = width;
  image.height = height;
  for (int i = 0; i < width * height; ++i) {
    const unsigned char* rgb = palette + 3 * pixels[i];
    image.pixels.push_back({rgb[0], rgb[1], rgb[2]});
  }
  // Sixel colours are percentages: each entry comes back as the palette
  // colour it is nearest to.
  for (Rgb& pixel : image.pixels) {
    const auto distance = [&](const Rgb& c) {
      const int r = c.Red - pixel.Red, g = c.Green - pixel.Green, b = c.Blue - pixel.Blue;
      return r * r + g * g + b * b;
    };
    pixel = *std::min_element(palette16.begin(), palette16.end(), [&](const Rgb& a, const Rgb& b) {
      return distance(a) < distance(b);
    });
  }
  std::free(pixels);
  std::free(palette);
  return image;
}

struct Terminal {
  const char* name;
  bool sixel;
  int rows;                 // of the screen the image covers
  int maxWidth, maxHeight;  // the largest sixel image, as xterm reports it
};
const Terminal kTerminals[] = {{"sixel", true, 24, 1000, 800}, {"kitty", false, 25, 0, 0}};
const CellPixels kCells[] = {{6, 13}, {8, 16}, {9, 15}, {10, 20}, {12, 24}, {16, 32}, {24, 48}};

void ExpectTextsExact(const Picture& picture, const Terminal& terminal, CellPixels cell,
                      const char* diagram) {
  SCOPED_TRACE(std::string(diagram) + " on " + terminal.name + " with " +
               std::to_string(cell.width) + " x " + std::to_string(cell.height) + " cells");
  const ImageSize size =
      FitImage(kScreenColumns, terminal.rows, cell, terminal.maxWidth, terminal.maxHeight);
  if (terminal.sixel) {
    EXPECT_LE(size.width, terminal.maxWidth);
    EXPECT_LE(size.height, terminal.maxHeight);
  } else {
    EXPECT_EQ(size.width, kScreenColumns * cell.width);
    EXPECT_EQ(size.height, terminal.rows * cell.height);
  }
  const std::optional<FrameBuffer> scaled = ScalePicture(picture, size.width, size.height);
  ASSERT_TRUE(scaled);
  const RgbPixels image = terminal.sixel ? DecodeSixel(EncodeSixel(*scaled), scaled->Palette)
                                         : ReadPng(EncodePalettePng(*scaled, 0, 0));
  ASSERT_GE(image.width, size.width);
  ASSERT_GE(image.height, size.height);
  const FrameBuffer lines = ScaleFrameBuffer(picture.lines, size.width, size.height);
  const std::optional<std::vector<PlacedText>> placed =
      PlaceTexts(picture, lines, size.width, size.height);
  ASSERT_TRUE(placed);
  ASSERT_EQ(placed->size(), picture.texts.size());
  const Rgb background = scaled->Palette[scaled->Background];
  std::vector<PixelBox> seen;
  for (const PlacedText& place : *placed) {
    const DeviceText& text = *place.Text;
    SCOPED_TRACE("\"" + text.Characters + "\"");
    const double sx = static_cast<double>(size.width) / picture.frame.Width;
    // The glyphs are no wider than the step from one character to the next.
    for (std::size_t i = 0; i + 1 < place.Lefts.size(); ++i)
      EXPECT_LE(place.Font.Width(), place.Lefts[i + 1] - place.Lefts[i]);
    EXPECT_NEAR(place.Lefts.front(), text.X * sx, 1.0);
    for (const PixelBox& box : place.Words) {
      for (const PixelBox& other : seen) EXPECT_FALSE(box.Overlaps(other));
      EXPECT_LE(box.Right, size.width);
      EXPECT_LE(box.Bottom, size.height);
      seen.push_back(box);
    }
    // Inside the words every pixel is its glyph's: ink in the text's colour,
    // the rest background.
    const Rgb ink = scaled->Palette[text.Color];
    int wrong = 0;
    for (const PixelBox& box : place.Words)
      for (int y = box.Top; y < box.Bottom; ++y)
        for (int x = box.Left; x < box.Right; ++x) {
          std::size_t i = 0;
          while (i + 1 < place.Lefts.size() && place.Lefts[i + 1] <= x) ++i;
          const int gx = x - place.Lefts[i], gy = y - place.Top;
          const bool on = gx < place.Font.Width() &&
                          place.Font.Pixel(static_cast<std::uint8_t>(text.Characters[i]), gx, gy);
          if (!(image.At(x, y) == (on ? ink : background))) ++wrong;
        }
    EXPECT_EQ(wrong, 0);
  }
}

class DiagramFidelity : public GraphicsTest {};

TEST_F(DiagramFidelity, EveryTextIsExactAtEveryCellSize) {
  SetDetectedAdapter(kVgaAdapter);
  RenderParabolaDiagram();
  const Picture dish = CurrentPicture();
  CloseGraphicsDevice();
  RenderYagiDiagram(ExampleYagi(10));
  const Picture yagi = CurrentPicture();
  for (const Terminal& terminal : kTerminals)
    for (const CellPixels& cell : kCells) {
      ExpectTextsExact(dish, terminal, cell, "dish");
      ExpectTextsExact(yagi, terminal, cell, "Yagi");
    }
}

TEST_F(DiagramFidelity, CellsTooSmallForAnyLegibleGlyphGiveNoPicture) {
  SetDetectedAdapter(kVgaAdapter);
  RenderYagiDiagram(ExampleYagi(10));
  const ImageSize size = FitImage(kScreenColumns, 24, {5, 10}, 0, 0);
  EXPECT_FALSE(ScalePicture(CurrentPicture(), size.width, size.height));
}

TEST(ImageSize, NoReplyMakesAnImageLargerThanTheBound) {
  // A bogus cell size of 5000 x 5000 pixels fits in a few megapixels.
  const ImageSize huge = FitImage(80, 24, {5000, 5000}, 0, 0);
  EXPECT_LE(static_cast<long long>(huge.width) * huge.height, 2560LL * 1600);
  EXPECT_NEAR(static_cast<double>(huge.width) / huge.height, 80.0 / 24, 0.01);
  // Inside the sixel geometry, keeping the aspect.
  const ImageSize xterm = FitImage(80, 24, {16, 32}, 1000, 800);
  EXPECT_EQ(xterm.width, 1000);
  EXPECT_EQ(xterm.height, 600);
}

}  // namespace
}  // namespace antcalc::test
