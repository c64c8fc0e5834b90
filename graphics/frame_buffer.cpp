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
  if (picture.Width <= 0 || picture.Height <= 0 || scaled.Width <= 0) return scaled;
  const std::vector<int> columns = SourceSpans(picture.Width, scaled.Width);
  const std::vector<int> rows = SourceSpans(picture.Height, scaled.Height);
  const std::uint8_t background = picture.Background;
  const auto sourceWidth = static_cast<std::size_t>(picture.Width);
  const auto targetWidth = static_cast<std::size_t>(scaled.Width);
  // The source rows a target row covers, folded into one: a drawn pixel
  // wins over the background, so that lines one pixel wide survive
  // shrinking.
  std::vector<std::uint8_t> folded(sourceWidth);
  for (int y = 0; y < scaled.Height; ++y) {
    std::uint8_t* out = &scaled.Pixels[static_cast<std::size_t>(y) * targetWidth];
    const int y0 = rows[2 * y], y1 = rows[2 * y + 1];
    // Enlarged, many target rows show the same source rows: copy the last.
    if (y > 0 && y0 == rows[2 * y - 2] && y1 == rows[2 * y - 1]) {
      std::copy(out - targetWidth, out, out);
      continue;
    }
    const std::uint8_t* first = &picture.Pixels[static_cast<std::size_t>(y0) * sourceWidth];
    std::copy(first, first + sourceWidth, folded.begin());
    for (int sy = y0 + 1; sy < y1; ++sy) {
      const std::uint8_t* row = &picture.Pixels[static_cast<std::size_t>(sy) * sourceWidth];
      for (std::size_t x = 0; x < sourceWidth; ++x)
        if (folded[x] == background) folded[x] = row[x];
    }
    for (std::size_t x = 0; x < targetWidth; ++x) {
      const int x0 = columns[2 * x], x1 = columns[2 * x + 1];
      std::uint8_t color = folded[static_cast<std::size_t>(x0)];
      for (int sx = x0 + 1; sx < x1 && color == background; ++sx)
        color = folded[static_cast<std::size_t>(sx)];
      out[x] = color;
    }
  }
  return scaled;
}

void ChangeBackground(FrameBuffer& picture, std::uint8_t color) {
  // A select in every byte, which the compiler turns into vector code.
  const std::uint8_t old = picture.Background;
  for (std::uint8_t& pixel : picture.Pixels) pixel = pixel == old ? color : pixel;
  picture.Background = color;
}

}  // namespace antcalc
