// Where everything of a boom's drilling template stands: the boom, rear end
// first, cut into strips laid down the pages side by side, each strip
// repeating the last centimetre of the one before. Pure geometry, so that
// the page count is known before cairo is loaded. Drawing coordinates are
// cm: x across the strip from its column's left edge, y along the boom from
// its rear end.
#pragma once

#include <optional>
#include <vector>

#include "print/page_frame.h"

namespace antcalc {

struct BoomStrip {
  double from, to;   // the part of the boom it shows
  int page, column;  // the page's index, the column on it from the left
};

struct BoomLayout {
  std::optional<Paper> paper;  // the PDF's; none for one SVG page
  PageFrame frame;
  double band = 0;         // above the strips in the frame: the title, on page 1 the map
  double columnWidth = 0;  // of a strip with its figures
  double stripLength = 0;  // the boom a strip shows, overlap included
  int columns = 0;         // strips side by side on a page
  std::vector<BoomStrip> strips;
  int pages = 0;
  bool tooLarge = false;  // too many pages to lay out: strips is left empty
};

// Across a strip, from its column's left edge: the strip's cut lines, the
// boom's centre line where the holes are, where the figures start.
inline constexpr double kStripLeft = 0.3, kStripRight = 3.3, kBoomCentre = 1.8, kFiguresLeft = 3.6;

// The layout of a boom `boomLengthCm` long as a PDF on `paper`, or as one
// SVG page where there is none: worked out once for a run and handed to the
// page count and the drawing alike.
BoomLayout LayOutBoomTemplate(double boomLengthCm, std::optional<Paper> paper);

}  // namespace antcalc
