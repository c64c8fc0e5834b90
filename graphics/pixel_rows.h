// A picture handed over a row at a time, so that whoever encodes it need not
// hold it at a byte a pixel: the sixel encoder keeps six rows, the PNG
// writer its packed rows at half a byte a pixel.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "graphics/frame_buffer.h"

namespace antcalc {

struct PixelRows {
  int Width = 0;
  int Height = 0;
  std::array<Rgb, 16> Palette = kPcPalette;
  // Writes the palette indices of row y into out[0, Width). Rows are asked
  // for once each, from the top down.
  std::function<void(int y, std::uint8_t* out)> Row;
};

// The rows of a whole frame buffer, which must outlive them.
PixelRows RowsOf(const FrameBuffer& picture);

// All the rows in one frame buffer.
FrameBuffer CollectRows(const PixelRows& rows, std::uint8_t background);

}  // namespace antcalc
