// A dish segment as its template asks for it and draws it, in the segment's
// own coordinates (cm: x across the segment from its centre line, y along
// the centre line from the vertex towards the rim): its edge, the points
// that decide which pages it needs, and its figures with the places they
// may go.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "print/box.h"
#include "print/text_metrics.h"

namespace antcalc {

// What the segments' template is asked for: how many, and the centre
// hole's diameter (0 for none).
struct GoreRequest {
  int count;
  double holeDiameterMm;
};

struct Point {
  double x, y;
};

// A straight line of the segment as the points `steps` + 1 from one end
// to the other, evenly spaced.
struct GoreLine {
  Point from, to;
  int steps;
  Point At(int i) const {
    const double t = static_cast<double>(i) / steps;
    return {from.x + t * (to.x - from.x), from.y + t * (to.y - from.y)};
  }
};

// The line from a to b with its points `step` apart at most.
inline GoreLine LineOf(Point a, Point b, double step) {
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  return {a, b, std::max(1, static_cast<int>(std::ceil(length / step)))};
}

// A text of the segment and the places it may go, best first.
struct GoreFigure {
  std::vector<TextLine> lines;
  std::vector<Box> places;
};

struct GoreSegment {
  double tip = 0, rim = 0, rimHalfWidth = 0;
  std::vector<double> halfWidths;    // the right edge, from the tip every 0.1 cm
  std::vector<Point> coarse;         // the cut line, a point at least every 5 mm
  std::vector<Point> marks;          // the cut line, every mm
  std::vector<GoreLine> crossLines;  // the lines across at the ticks, a point every mm
  std::vector<Point> obstacles;      // the cut line and the centre line, every mm
  std::vector<GoreFigure> figures;   // the ticks' and, last, the rim's

  double HalfWidthAt(double y) const {
    const double at = std::clamp((y - tip) / 0.1, 0.0, static_cast<double>(halfWidths.size() - 1));
    const auto i = std::min(static_cast<std::size_t>(at), halfWidths.size() - 1);
    const std::size_t j = std::min(i + 1, halfWidths.size() - 1);
    return halfWidths[i] + (at - static_cast<double>(i)) * (halfWidths[j] - halfWidths[i]);
  }
  bool Inside(Point p) const {
    return p.y >= tip && p.y <= rim && std::fabs(p.x) <= HalfWidthAt(p.y);
  }
};

}  // namespace antcalc
