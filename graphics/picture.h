// A diagram as the graphics device drew it: its pixels and its texts, which
// the front end shows as an image or in the text cells.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/frame_buffer.h"

namespace antcalc {

// A text as the graphics device drew it, for showing it as characters where
// a picture is drawn in text cells.
struct DeviceText {
  int X = 0;  // top-left pixel of the first cell
  int Y = 0;
  int Size = 1;  // 1: 8 x 8 pixel cells, 2: 16 x 16
  std::uint8_t Color = 15;
  std::string Characters;  // code page 437
};

struct Picture {
  FrameBuffer frame;  // everything as drawn
  FrameBuffer lines;  // the lines, arcs and pixels alone, without the texts
  std::vector<DeviceText> texts;
};

}  // namespace antcalc
