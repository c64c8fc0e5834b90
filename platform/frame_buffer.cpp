#include "platform/frame_buffer.h"

#include <algorithm>

namespace antcalc {

FrameBuffer MakeFrameBuffer(int width, int height, std::uint8_t background) {
  FrameBuffer picture;
  picture.Width = std::max(width, 0);
  picture.Height = std::max(height, 0);
  picture.Background = background;
  picture.Pixels.assign(
      static_cast<std::size_t>(picture.Width) * static_cast<std::size_t>(picture.Height),
      background);
  return picture;
}

void SetPixel(FrameBuffer& picture, int x, int y, std::uint8_t color) {
  if (x < 0 || y < 0 || x >= picture.Width || y >= picture.Height) return;
  picture.Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.Width) +
                 static_cast<std::size_t>(x)] = color;
}

FrameBuffer ScaleFrameBuffer(const FrameBuffer& picture, int width, int height) {
  FrameBuffer scaled = picture;
  scaled.Width = std::max(width, 0);
  scaled.Height = std::max(height, 0);
  scaled.Pixels.assign(static_cast<std::size_t>(scaled.Width) * scaled.Height, picture.Background);
  if (picture.Width <= 0 || picture.Height <= 0) return scaled;
  std::vector<int> sourceX(static_cast<std::size_t>(scaled.Width));
  for (int x = 0; x < scaled.Width; ++x)
    sourceX[x] = static_cast<int>(static_cast<long long>(x) * picture.Width / scaled.Width);
  std::size_t i = 0;
  for (int y = 0; y < scaled.Height; ++y) {
    const int sy = static_cast<int>(static_cast<long long>(y) * picture.Height / scaled.Height);
    for (int x = 0; x < scaled.Width; ++x) scaled.Pixels[i++] = picture.At(sourceX[x], sy);
  }
  return scaled;
}

void ChangeBackground(FrameBuffer& picture, std::uint8_t color) {
  std::replace(picture.Pixels.begin(), picture.Pixels.end(), picture.Background, color);
  picture.Background = color;
}

}  // namespace antcalc
