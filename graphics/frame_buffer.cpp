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

// The source pixels [first, last) that each target pixel covers, across or
// down.
static std::vector<int> SourceSpans(int source, int target) {
  std::vector<int> edges(static_cast<std::size_t>(target) * 2);
  for (int t = 0; t < target; ++t) {
    const auto first = static_cast<int>(static_cast<long long>(t) * source / target);
    const auto last = static_cast<int>(static_cast<long long>(t + 1) * source / target);
    edges[2 * t] = first;
    edges[2 * t + 1] = std::max(last, first + 1);
  }
  return edges;
}

FrameBuffer ScaleFrameBuffer(const FrameBuffer& picture, int width, int height) {
  FrameBuffer scaled = MakeFrameBuffer(width, height, picture.Background);
  scaled.Palette = picture.Palette;
  if (picture.Width <= 0 || picture.Height <= 0) return scaled;
  const std::vector<int> columns = SourceSpans(picture.Width, scaled.Width);
  const std::vector<int> rows = SourceSpans(picture.Height, scaled.Height);
  const std::uint8_t background = picture.Background;
  std::uint8_t* out = scaled.Pixels.data();
  for (int y = 0; y < scaled.Height; ++y) {
    const int y0 = rows[2 * y], y1 = rows[2 * y + 1];
    for (int x = 0; x < scaled.Width; ++x, ++out) {
      const int x0 = columns[2 * x], x1 = columns[2 * x + 1];
      // A drawn pixel wins over the background, so that lines one pixel
      // wide survive shrinking.
      std::uint8_t color = background;
      for (int sy = y0; sy < y1 && color == background; ++sy) {
        const std::uint8_t* row = &picture.Pixels[static_cast<std::size_t>(sy) * picture.Width];
        for (int sx = x0; sx < x1 && color == background; ++sx) color = row[sx];
      }
      *out = color;
    }
  }
  return scaled;
}

void ChangeBackground(FrameBuffer& picture, std::uint8_t color) {
  std::replace(picture.Pixels.begin(), picture.Pixels.end(), picture.Background, color);
  picture.Background = color;
}

}  // namespace antcalc
