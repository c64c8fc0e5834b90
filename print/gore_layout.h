// Where everything of a dish segment's template stands, and which pages of
// the tiled PDF are printed: pure geometry, so that the page count is known
// before cairo is loaded or anything is written. The segment's own
// coordinates are cm: x across the segment from its centre line, y along the
// centre line from the vertex (the segment's tip) towards the rim. On the
// sheet the pages tile, also in cm, the segment lies turned and shifted so
// that it needs the fewest pages; in an SVG it stands tip up, unturned.
#pragma once

#include <optional>
#include <vector>

#include "parabola/dish_gores.h"
#include "parabola/parabola_data.h"
#include "print/box.h"
#include "print/gore_segment.h"
#include "print/page_frame.h"
#include "print/template_tiling.h"
#include "print/text_metrics.h"

namespace antcalc {

struct GoreLayout {
  int count = 0;
  double rimArc = 0, rimHalfWidth = 0;
  // The centre hole's edge, where the segment's tip is cut off; 0 without.
  double holeDiameterMm = 0, holeArc = 0, holeHalfWidth = 0;
  // The cut line, closed: down the right edge, across the rim, up the left
  // edge and across the hole's edge or through the tip, a point at least
  // every millimetre.
  std::vector<Point> outline;
  std::vector<GoreRow> ticks;  // every 5 cm of arc beyond the hole, short of the rim
  // The segment's place on the sheet: turned by `angle` (radians, from x
  // towards y) about its vertex, then shifted by (shiftX, shiftY).
  double angle = 0, shiftX = 0, shiftY = 0;
  // The ticks' and the rim's figures, in the segment's coordinates, turned
  // with it; `textsTurned` turns each about its own box's middle as well,
  // so that a segment lying tip down has them upright.
  std::vector<TemplateText> texts;
  bool textsTurned = false;
  std::vector<TemplateText> titleTexts;  // the title block's lines, on the sheet
  // The sheet's part the tiles start at (its left and top) and, in an SVG,
  // what the drawing covers.
  Box extent;
  Box titleBlock;  // on the sheet, with the page map
  // The page map in the title block: the grid's cells, `mapCell` cm wide;
  // none in an SVG or on a single page.
  double mapLeft = 0, mapTop = 0, mapCell = 0, mapCellHeight = 0;
  TemplateTiling tiling;  // a single tile, the extent, for an SVG
  double tileWidth = 0, tileHeight = 0;
};

// The layout of a PDF on `paper`, or of an SVG page where there is none.
GoreLayout LayOutGoreTemplate(const ParabolaData& data, const GoreRequest& request,
                              std::optional<Paper> paper);

// The part of the sheet the page of tile (row, column) shows.
Box GoreTileBox(const GoreLayout& layout, int row, int column);

// Where a point of the segment lies on the sheet.
Point SheetPoint(const GoreLayout& layout, Point point);

// The box a text of `texts` takes in the segment's coordinates.
Box GoreTextBox(const TemplateText& text);

}  // namespace antcalc
