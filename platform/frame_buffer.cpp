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

void ChangeBackground(FrameBuffer& picture, std::uint8_t color) {
  std::replace(picture.Pixels.begin(), picture.Pixels.end(), picture.Background, color);
  picture.Background = color;
}

}  // namespace antcalc
