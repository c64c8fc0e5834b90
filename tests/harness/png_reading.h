// PNG bytes or files read back as colours, for the tests that look at what
// the program drew; an empty image where they are no PNG.
#pragma once

#include <png.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "graphics/frame_buffer.h"

namespace antcalc::test {

struct RgbPixels {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;
  const Rgb& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

inline RgbPixels ReadPng(const std::string& bytes) {
  png_image read;
  std::memset(&read, 0, sizeof read);
  read.version = PNG_IMAGE_VERSION;
  RgbPixels image;
  if (!png_image_begin_read_from_memory(&read, bytes.data(), bytes.size())) return image;
  read.format = PNG_FORMAT_RGB;
  std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(read));
  if (!png_image_finish_read(&read, nullptr, rgb.data(), 0, nullptr)) return image;
  image.width = static_cast<int>(read.width);
  image.height = static_cast<int>(read.height);
  for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
    image.pixels.push_back({rgb[i], rgb[i + 1], rgb[i + 2]});
  return image;
}

inline RgbPixels ReadPngFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return ReadPng(std::string(std::istreambuf_iterator<char>(file), {}));
}

}  // namespace antcalc::test
