/*
 * Converts between a whole frame buffer and a row source, the buffer being referred to in one
 * direction and newly made in the other.
 */
#include "graphics/pixel_rows.h"

#include <algorithm>

namespace antcalc {

PixelRows RowsOf(const FrameBuffer& picture) {
  PixelRows rows{picture.Width, picture.Height, picture.Palette, nullptr};
  rows.Row = [&picture](int y, std::uint8_t* out) {
    const auto width = static_cast<std::size_t>(picture.Width);
    // y is not checked here; at width 640, row 2 starts at index 1280.
    const std::uint8_t* row = &picture.Pixels[static_cast<std::size_t>(y) * width];
    std::copy(row, row + width, out);
  };
  return rows;
}

FrameBuffer CollectRows(const PixelRows& rows, std::uint8_t background) {
  FrameBuffer picture = MakeFrameBuffer(rows.Width, rows.Height, background);
  picture.Palette = rows.Palette;
  for (int y = 0; y < picture.Height; ++y)
    rows.Row(
        y, &picture.Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.Width)]);
  return picture;
}

}  // namespace antcalc
