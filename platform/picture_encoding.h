// Turning a palette picture into what a terminal shows as an image: sixel
// (through libsixel, the 16 colours as they are), kitty graphics and iTerm2
// inline images (both carry a PNG).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace antcalc {

// Pixels are indices into a 16-colour palette of 0xRRGGBB values.
struct IndexedImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;
  std::array<std::uint32_t, 16> palette{};
};

// Nearest-neighbour scaling to width x height.
IndexedImage ScaleImage(const IndexedImage& image, int width, int height);

std::string EncodeSixel(const IndexedImage& image);

std::string Base64(std::string_view bytes);

// Shows a PNG at the cursor, scaled by the terminal to columns x rows, without
// moving the cursor and without replies; `id` names it for deletion.
std::string KittyShowImage(std::string_view png, int columns, int rows, int id);
std::string KittyDeleteImage(int id);

std::string Iterm2ShowImage(std::string_view png, int columns, int rows);

}  // namespace antcalc
