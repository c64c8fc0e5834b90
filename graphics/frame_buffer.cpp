#include "graphics/frame_buffer.h"

#include <algorithm>
#include <cstring>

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
  std::vector<int> edges(static_cast<std::size_t>(std::max(target, 0)) * 2);
  for (int t = 0; t < target; ++t) {
    const auto first = static_cast<int>(static_cast<long long>(t) * source / target);
    const auto last = static_cast<int>(static_cast<long long>(t + 1) * source / target);
    edges[2 * t] = first;
    edges[2 * t + 1] = std::max(last, first + 1);
  }
  return edges;
}

FrameScaler::FrameScaler(const FrameBuffer& source, int width, int height)
    : source_(source),
      width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      columns_(SourceSpans(source.Width, width_)),
      rows_(SourceSpans(source.Height, height_)),
      folded_(static_cast<std::size_t>(source.Width)),
      last_(static_cast<std::size_t>(width_)) {
  if (width_ < source.Width) return;
  // Enlarged across, every source column shows in one target pixel at
  // least: where each one's first is.
  targetStarts_.assign(static_cast<std::size_t>(source.Width) + 1, width_);
  for (int t = width_ - 1; t >= 0; --t)
    targetStarts_[static_cast<std::size_t>(columns_[2 * static_cast<std::size_t>(t)])] = t;
}

void FrameScaler::Row(int y, std::uint8_t* out) {
  const auto targetWidth = static_cast<std::size_t>(width_);
  if (source_.Width <= 0 || source_.Height <= 0) {
    std::fill(out, out + targetWidth, source_.Background);
    return;
  }
  const int first = rows_[2 * static_cast<std::size_t>(y)];
  const int end = rows_[2 * static_cast<std::size_t>(y) + 1];
  if (first != lastFirst_ || end != lastEnd_) {
    // The source rows this target row covers, folded into one: a drawn
    // pixel wins over the background, so that lines one pixel wide survive
    // shrinking.
    const std::uint8_t background = source_.Background;
    const auto sourceWidth = static_cast<std::size_t>(source_.Width);
    const std::uint8_t* top = &source_.Pixels[static_cast<std::size_t>(first) * sourceWidth];
    std::copy(top, top + sourceWidth, folded_.begin());
    for (int sy = first + 1; sy < end; ++sy) {
      const std::uint8_t* row = &source_.Pixels[static_cast<std::size_t>(sy) * sourceWidth];
      for (std::size_t x = 0; x < sourceWidth; ++x)
        if (folded_[x] == background) folded_[x] = row[x];
    }
    if (targetWidth >= sourceWidth) {
      // Enlarged across, each target pixel shows one source pixel; eight
      // source pixels of background, as most are, fill their target pixels
      // at once.
      const std::uint64_t blank = background * 0x0101010101010101u;
      for (std::size_t x = 0; x < sourceWidth; x += 8) {
        const std::size_t stop = std::min(x + 8, sourceWidth);
        const auto from = static_cast<std::size_t>(targetStarts_[x]);
        const auto to = static_cast<std::size_t>(targetStarts_[stop]);
        std::uint64_t eight = 0;
        if (stop == x + 8) std::memcpy(&eight, &folded_[x], 8);
        if (stop == x + 8 && eight == blank) {
          std::fill(last_.begin() + static_cast<std::ptrdiff_t>(from),
                    last_.begin() + static_cast<std::ptrdiff_t>(to), background);
        } else {
          for (std::size_t t = from; t < to; ++t)
            last_[t] = folded_[static_cast<std::size_t>(columns_[2 * t])];
        }
      }
    } else {
      for (std::size_t x = 0; x < targetWidth; ++x) {
        const int x0 = columns_[2 * x], x1 = columns_[2 * x + 1];
        std::uint8_t color = folded_[static_cast<std::size_t>(x0)];
        for (int sx = x0 + 1; sx < x1 && color == background; ++sx)
          color = folded_[static_cast<std::size_t>(sx)];
        last_[x] = color;
      }
    }
    lastFirst_ = first;
    lastEnd_ = end;
  }
  std::copy(last_.begin(), last_.end(), out);
}

bool FrameScaler::Drawn(int left, int top, int right, int bottom) const {
  left = std::max(left, 0), top = std::max(top, 0);
  right = std::min(right, width_), bottom = std::min(bottom, height_);
  if (left >= right || top >= bottom || source_.Width <= 0 || source_.Height <= 0) return false;
  // The target pixels of a box cover one rectangle of the source.
  const int x0 = columns_[2 * static_cast<std::size_t>(left)];
  const int x1 = columns_[2 * static_cast<std::size_t>(right - 1) + 1];
  const int y0 = rows_[2 * static_cast<std::size_t>(top)];
  const int y1 = rows_[2 * static_cast<std::size_t>(bottom - 1) + 1];
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (source_.At(x, y) != source_.Background) return true;
  return false;
}

FrameBuffer ScaleFrameBuffer(const FrameBuffer& picture, int width, int height) {
  FrameBuffer scaled = MakeFrameBuffer(width, height, picture.Background);
  scaled.Palette = picture.Palette;
  if (scaled.Width <= 0) return scaled;
  FrameScaler scaler(picture, scaled.Width, scaled.Height);
  for (int y = 0; y < scaled.Height; ++y)
    scaler.Row(
        y, &scaled.Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(scaled.Width)]);
  return scaled;
}

void ChangeBackground(FrameBuffer& picture, std::uint8_t color) {
  // Eight pixels at a time: the bytes equal to the old colour are found
  // exactly (their high bit set in `equal`) and take the new one.
  constexpr std::uint64_t kOnes = 0x0101010101010101u, kLow7 = 0x7F7F7F7F7F7F7F7Fu;
  const std::uint8_t old = picture.Background;
  std::uint8_t* pixels = picture.Pixels.data();
  const std::size_t count = picture.Pixels.size();
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, pixels + i, 8);
    const std::uint64_t differs = word ^ (old * kOnes);
    const std::uint64_t equal = ~(((differs & kLow7) + kLow7) | differs | kLow7);
    const std::uint64_t mask = (equal >> 7) * 0xFF;
    word = (word & ~mask) | ((color * kOnes) & mask);
    std::memcpy(pixels + i, &word, 8);
  }
  for (; i < count; ++i) pixels[i] = pixels[i] == old ? color : pixels[i];
  picture.Background = color;
}

}  // namespace antcalc
