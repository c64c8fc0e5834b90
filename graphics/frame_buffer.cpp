#include "graphics/frame_buffer.h"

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

// The source pixels [first, last) that target pixel t covers.
static void SourceSpan(int t, int source, int target, int& first, int& last) {
  first = static_cast<int>(static_cast<long long>(t) * source / target);
  last = static_cast<int>(static_cast<long long>(t + 1) * source / target);
  if (last <= first) last = first + 1;
}

FrameBuffer ScaleFrameBuffer(const FrameBuffer& picture, int width, int height) {
  FrameBuffer scaled = picture;
  scaled.Width = std::max(width, 0);
  scaled.Height = std::max(height, 0);
  scaled.Pixels.assign(static_cast<std::size_t>(scaled.Width) * scaled.Height, picture.Background);
  if (picture.Width <= 0 || picture.Height <= 0) return scaled;
  std::size_t i = 0;
  for (int y = 0; y < scaled.Height; ++y) {
    int y0, y1;
    SourceSpan(y, picture.Height, scaled.Height, y0, y1);
    for (int x = 0; x < scaled.Width; ++x) {
      int x0, x1;
      SourceSpan(x, picture.Width, scaled.Width, x0, x1);
      // A drawn pixel wins over the background, so that lines one pixel
      // wide survive shrinking.
      std::uint8_t color = picture.At(x0, y0);
      for (int sy = y0; sy < y1 && color == picture.Background; ++sy)
        for (int sx = x0; sx < x1 && color == picture.Background; ++sx) color = picture.At(sx, sy);
      scaled.Pixels[i++] = color;
    }
  }
  return scaled;
}

void ChangeBackground(FrameBuffer& picture, std::uint8_t color) {
  std::replace(picture.Pixels.begin(), picture.Pixels.end(), picture.Background, color);
  picture.Background = color;
}

}  // namespace antcalc
