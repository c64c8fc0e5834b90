// The full-scale template of one of a dish's flat segments: its cut line
// from the tip (or the centre hole's edge) to the rim at 1:1, the dashed
// centre line it is laid on the ribs with, a line across and its width
// every 5 cm along the centre line, the rim's figures and a title block; as
// PDF pages tiled like the rib's, or as a part of the SVG page beside it.
#pragma once

#include "print/cairo_library.h"
#include "print/gore_layout.h"
#include "print/page_frame.h"

namespace antcalc {

// The drawing in cm, the tip at (0, 0); its page map numbers the pages from
// `firstNumber`.
void DrawGore(cairo_t* cr, const GoreLayout& layout, int firstNumber);

// The segment's PDF pages, numbered from `firstNumber` of `totalPages`,
// after the rib's.
void DrawGorePdfPages(cairo_t* cr, const GoreLayout& layout, const PageFrame& frame,
                      int firstNumber, int totalPages);

}  // namespace antcalc
