// The paper a template is printed on and the frame each of its pages draws
// in, in cm: the frame that shows a tile of the drawing, a header line above
// it, the vertical check bar left of it and the horizontal one below it.
#pragma once

namespace antcalc {

inline constexpr double kPointsPerCm = 72 / 2.54;

enum class Paper { A4, Letter };

struct PageFrame {
  double paperWidth, paperHeight;
  double left, top, width, height;
};

// A page of `paper`.
PageFrame FrameOf(Paper paper);

// The page of an SVG: the same around a frame of width x height cm.
PageFrame FrameAround(double width, double height);

}  // namespace antcalc
