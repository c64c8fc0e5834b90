// The drawing primitives of the graphics device, in whole pixels on a frame
// buffer. Each is a short integer routine; clipping is left to SetPixel.
#pragma once

#include <cstdint>
#include <string_view>

#include "graphics/frame_buffer.h"

namespace antcalc {

// What a line is drawn with: a colour index and a width of 1 or 3 pixels.
struct Pen {
  std::uint8_t Color = 15;
  int Thickness = 1;
};

// A straight line from (x1, y1) to (x2, y2), both ends included. A thick line
// is the line and its copies one pixel to either side across its main
// direction: above and below a mostly horizontal line, left and right of a
// mostly vertical one.
void RasterLine(FrameBuffer& picture, int x1, int y1, int x2, int y2, const Pen& pen);

// The part of the ellipse around (cx, cy) with radii rx and ry from
// startAngle counter-clockwise to endAngle, in degrees of the ellipse's
// parameter: 0 is (cx + rx, cy), 90 is (cx, cy - ry). An arc of 360 degrees
// or more is the whole ellipse.
void RasterEllipseArc(FrameBuffer& picture, int cx, int cy, int startAngle, int endAngle, int rx,
                      int ry, const Pen& pen);

// Code page 437 text from the 8 x 8 font with its first cell's top-left
// corner at (x, y); size s makes each font pixel an s x s square. Only the set
// pixels of the glyphs are drawn.
void RasterText(FrameBuffer& picture, int x, int y, std::string_view cp437, std::uint8_t color,
                int size);

}  // namespace antcalc
