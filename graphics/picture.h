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

// A line, an arc or a pixel as the graphics device drew it, for drawing the
// picture again as vectors.
struct DeviceStroke {
  enum class Kind : std::uint8_t { Line, Arc, Pixel };
  Kind kind = Kind::Line;
  int x1 = 0, y1 = 0, x2 = 0,
      y2 = 0;                        // a line's ends; an arc's centre in x1, y1 and radii in x2, y2
  int startAngle = 0, endAngle = 0;  // an arc's, in degrees counter-clockwise from the right
  std::uint8_t color = 15;
  int thickness = 1;
};

struct Picture {
  FrameBuffer frame;  // everything as drawn
  FrameBuffer lines;  // the lines, arcs and pixels alone, without the texts
  std::vector<DeviceText> texts;
  std::vector<DeviceStroke> strokes;  // the lines, arcs and pixels in the order drawn
};

}  // namespace antcalc
