/*
 * Maps an RGB image to palette indices a row at a time. The row function refers to the image,
 * which must outlive it, but owns copies of the palette and candidates and a cache that fills
 * across rows, so calls on it must not overlap.
 */
#include "graphics/rgb_image.h"

#include <unordered_map>

namespace antcalc {

namespace {

// The root is left out, since distances are only compared: (0,0,0) to (1,2,3) gives 14.
int SquaredDistance(Rgb a, Rgb b) {
  const int red = a.Red - b.Red, green = a.Green - b.Green, blue = a.Blue - b.Blue;
  return red * red + green * green + blue * blue;
}

// On a tie the earlier candidate wins; an empty list gives 0.
std::uint8_t Nearest(Rgb color, const std::array<Rgb, 16>& palette,
                     std::span<const std::uint8_t> candidates) {
  std::uint8_t best = candidates.empty() ? 0 : candidates.front();
  // -1 marks that nothing has been measured, so the first candidate is taken.
  int bestDistance = -1;
  for (const std::uint8_t index : candidates) {
    const int distance = SquaredDistance(color, palette[index & 15u]);
    if (bestDistance < 0 || distance < bestDistance) {
      best = static_cast<std::uint8_t>(index & 15u);
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace

PixelRows NearestColorRows(const RgbImage& image, const std::array<Rgb, 16>& palette,
                           std::span<const std::uint8_t> candidates) {
  PixelRows rows{image.width, image.height, palette, nullptr};
  // A drawing has few distinct colours (its own and the blends at its
  // edges): each is looked up once.
  rows.Row = [&image, palette,
              allowed = std::vector<std::uint8_t>(candidates.begin(), candidates.end()),
              known = std::unordered_map<std::uint32_t, std::uint8_t>()](
                 int y, std::uint8_t* out) mutable {
    for (int x = 0; x < image.width; ++x) {
      const Rgb color = image.At(x, y);
      // Colour (1, 2, 3) packs to 0x010203.
      const std::uint32_t key =
          static_cast<std::uint32_t>(color.Red) << 16 | color.Green << 8 | color.Blue;
      auto [at, added] = known.try_emplace(key, 0);
      if (added) at->second = Nearest(color, palette, allowed);
      out[x] = at->second;
    }
  };
  return rows;
}

}  // namespace antcalc
