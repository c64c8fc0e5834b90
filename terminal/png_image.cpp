#include "terminal/png_image.h"

#include <png.h>

#include <array>
#include <cstring>
#include <vector>

namespace antcalc {

// libpng's simplified interface writes a colour-mapped image of at most 16
// entries as a 4-bit palette PNG and reports errors by its result, without
// jumping over C++ frames.
std::string EncodePalettePng(const FrameBuffer& picture, int targetWidth, int targetHeight) {
  if (picture.Width <= 0 || picture.Height <= 0) return {};
  const int width = targetWidth > 0 ? targetWidth : picture.Width;
  const int height = targetHeight > 0 ? targetHeight : picture.Height;
  const FrameBuffer scaled = ScaleFrameBuffer(picture, width, height);
  const std::vector<std::uint8_t>& pixels = scaled.Pixels;

  std::array<std::uint8_t, 16 * 3> colormap{};
  for (std::size_t i = 0; i < 16; ++i) {
    colormap[3 * i] = picture.Palette[i].Red;
    colormap[3 * i + 1] = picture.Palette[i].Green;
    colormap[3 * i + 2] = picture.Palette[i].Blue;
  }

  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = 16;

  // One pass into a buffer of the largest size the picture can take.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), width,
                                 colormap.data())) {
    png_image_free(&image);
    return {};
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace antcalc
