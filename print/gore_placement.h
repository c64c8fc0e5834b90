// The search for the place of a dish segment's template on the pages that
// needs the fewest of them: the segment turned and shifted on the lattice
// of overlapping pages, each of its figures put where a printed page shows
// it, and the title block where it fits. In cm, the segment's coordinates
// as in gore_segment.h.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "print/box.h"
#include "print/gore_segment.h"
#include "print/gore_title_block.h"
#include "print/template_tiling.h"

namespace antcalc {

// The box with `by` more on every side: a figure's clearance.
Box Grown(const Box& box, double by);

// Where the segment lies on the sheet: turned about its vertex, then
// shifted.
struct Placement {
  double angle = 0, cosine = 1, sine = 0, dx = 0, dy = 0;

  Point ToSheet(Point p) const {
    return {cosine * p.x - sine * p.y + dx, sine * p.x + cosine * p.y + dy};
  }
  Point ToSegment(Point q) const {
    const double x = q.x - dx, y = q.y - dy;
    return {cosine * x + sine * y, -sine * x + cosine * y};
  }
  // What a box of the segment covers on the sheet.
  Box ToSheet(const Box& box) const {
    Box sheet{1e300, 1e300, -1e300, -1e300};
    for (const Point corner : {Point{box.left, box.top}, Point{box.right, box.top},
                               Point{box.left, box.bottom}, Point{box.right, box.bottom}}) {
      const Point q = ToSheet(corner);
      sheet = {std::min(sheet.left, q.x), std::min(sheet.top, q.y), std::max(sheet.right, q.x),
               std::max(sheet.bottom, q.y)};
    }
    return sheet;
  }
};

// The segment turned by `angle` (radians, from x towards y) about its
// vertex, not shifted.
Placement Turned(double angle);

// The pages as they overlap on the sheet, the first one's top left corner
// at the sheet's origin. A page's core, its middle part up to half the
// overlap from its edges, is where it alone is the page a point goes on.
struct Lattice {
  double width, height;

  double StepX() const { return width - kTileOverlap; }
  double StepY() const { return height - kTileOverlap; }
  int Column(double x) const {
    return static_cast<int>(std::floor((x - kTileOverlap / 2) / StepX()));
  }
  int Row(double y) const { return static_cast<int>(std::floor((y - kTileOverlap / 2) / StepY())); }
  // Whether a point lies more than `by` of a step inside the core it is in,
  // across and down.
  bool DeepInCore(double x, double y, double by) const {
    const double across = (x - kTileOverlap / 2) / StepX(), down = (y - kTileOverlap / 2) / StepY();
    const double inX = across - std::floor(across), inY = down - std::floor(down);
    return inX > by && inX < 1 - by && inY > by && inY < 1 - by;
  }
  Box Tile(int row, int column) const {
    return {column * StepX(), row * StepY(), column * StepX() + width, row * StepY() + height};
  }
};

using PageCell = std::pair<int, int>;  // row, column

// The segment in one place on the pages, with its figures and title block.
struct Arrangement {
  Placement at;
  std::vector<PageCell> cells;
  std::vector<Box> figures;  // one per figure of the segment
  Box block{};
  TitleBlockSize size{};
  std::size_t title = 0;  // which of the title's wrappings
  bool map = false;
};

// The segment placed `at`: each figure on its first place a printed page
// holds, the title block on the first page if it fits, else on a page of
// its own.
Arrangement Arrange(const GoreSegment& segment, const std::vector<TitleBlockLines>& titles,
                    const Placement& at, const Lattice& lattice);

// The arrangement with the fewest pages over the turns that lay the segment
// tip up, tip down, across the pages or along its edge (`taper`, the angle
// between its centre line and an edge) and the shifts across one page.
Arrangement FewestPages(const GoreSegment& segment, const std::vector<TitleBlockLines>& titles,
                        const Lattice& lattice, double taper);

}  // namespace antcalc
