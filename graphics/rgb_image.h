// A picture in full colour, as a vector drawing library renders it, and its
// reduction to a few palette colours for the encoders, which take palette
// indices.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "graphics/pixel_rows.h"

namespace antcalc {

struct RgbImage {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;  // row by row from the top

  const Rgb& At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

// The image's rows in `palette`: each pixel becomes the entry among
// `candidates` nearest to its colour (squared distance in RGB; a tie goes to
// the candidate listed first). `image` must outlive
// the rows.
PixelRows NearestColorRows(const RgbImage& image, const std::array<Rgb, 16>& palette,
                           std::span<const std::uint8_t> candidates);

}  // namespace antcalc
