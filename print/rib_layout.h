// Where everything of a dish rib template stands, and which pages of the
// tiled PDF are printed: pure geometry, so that the page count is known
// before cairo is loaded or anything is written. Drawing coordinates are cm,
// the vertex at (0, 0), x away from the axis, y along the axis towards the
// focal point (down the page).
#pragma once

#include <optional>
#include <vector>

#include "parabola/parabola_data.h"
#include "print/box.h"
#include "print/page_frame.h"
#include "print/template_tiling.h"
#include "print/text_metrics.h"

namespace antcalc {

struct RibLayout {
  Box extent;       // what the drawing covers
  double rimDepth;  // truncated to hundredths, as the table's depths
  struct Tick {
    double x, depth;
  };
  std::vector<Tick> ticks;          // every 5 cm as in the table, and the rim
  std::vector<TemplateText> texts;  // the ticks' figures, the focal point's and the title block
  Box titleBlock;
  // The page map below the title block: the grid's cells, `mapCell` cm wide;
  // none in an SVG.
  double mapLeft = 0, mapTop = 0, mapCell = 0, mapCellHeight = 0;
  TemplateTiling tiling;  // a single tile, the extent, for an SVG
  double tileWidth = 0, tileHeight = 0;
};

// The layout of a PDF on `paper`, or of an SVG page where there is none.
RibLayout LayOutRibTemplate(const ParabolaData& data, std::optional<Paper> paper);

// The part of the drawing the page of tile (row, column) shows.
Box RibTileBox(const RibLayout& layout, int row, int column);

}  // namespace antcalc
