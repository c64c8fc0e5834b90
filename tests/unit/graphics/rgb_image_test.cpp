// A full-colour picture reduced to a few palette colours: each pixel to its
// nearest candidate, never to an entry that is not one.
#include "graphics/rgb_image.h"

#include <gtest/gtest.h>

#include <vector>

namespace antcalc {
namespace {

TEST(NearestColorRows, TakesTheNearestCandidateOnly) {
  std::array<Rgb, 16> palette{};
  palette[0] = {255, 255, 255};  // white
  palette[1] = {0, 0, 0};        // black
  palette[2] = {13, 77, 191};    // a blue
  palette[3] = {134, 166, 229};  // the blue blended with white
  palette[9] = {14, 78, 190};    // nearer to the blue, but no candidate
  struct Case {
    Rgb pixel;
    std::uint8_t index;
  };
  const Case cases[] = {
      {{255, 255, 255}, 0}, {{250, 252, 251}, 0},  // white and the edge of a line
      {{20, 20, 20}, 1},    {{13, 77, 191}, 2},    // exact colours
      {{140, 160, 230}, 3},                        // a smoothed edge of the blue
      {{60, 60, 60}, 1},                           // a dark grey: black, not the blue
  };
  RgbImage image;
  image.width = static_cast<int>(std::size(cases));
  image.height = 2;
  for (int row = 0; row < image.height; ++row)
    for (const Case& c : cases) image.pixels.push_back(c.pixel);
  const std::uint8_t candidates[] = {0, 1, 2, 3};
  const PixelRows rows = NearestColorRows(image, palette, candidates);
  EXPECT_EQ(rows.Width, image.width);
  EXPECT_EQ(rows.Height, 2);
  EXPECT_EQ(rows.Palette, palette);
  for (int y = 0; y < rows.Height; ++y) {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(rows.Width), 99);
    rows.Row(y, out.data());
    for (std::size_t x = 0; x < std::size(cases); ++x)
      EXPECT_EQ(out[x], cases[x].index) << "pixel " << x << " of row " << y;
  }
}

}  // namespace
}  // namespace antcalc
