// What every page of a full-scale template has, whatever it shows: the
// frame, the header line with the note to print at 100 %, the horizontal and
// the vertical 10 cm check bar, the alignment marks of overlapping tiles;
// and the cairo pieces both templates draw with (drawing units are cm).
#pragma once

#include <functional>
#include <string>

#include "print/box.h"
#include "print/cairo_library.h"
#include "print/page_frame.h"
#include "print/template_tiling.h"

namespace antcalc {

inline constexpr const char* kPrintNote =
    "mit 100 % drucken („tatsächliche Größe“, nicht „an Seite anpassen“)";

enum class TemplateFormat { Pdf, Svg };

// A template whose file name ends in .svg (case ignored) is one SVG page, any
// other a PDF: the name has been checked to end in .svg or .pdf.
TemplateFormat TemplateFormatOf(const std::string& path);

// A text with its baseline starting at (x, y); its size in pt.
void DrawText(cairo_t* cr, double x, double y, double sizePt, const std::string& text);
// A line `widthPt` wide.
void DrawLine(cairo_t* cr, double x1, double y1, double x2, double y2, double widthPt);

// The frame, the header line above it and the two 10 cm check bars around
// it: measure both bars on the print.
void DrawPageFurniture(cairo_t* cr, const PageFrame& frame, const std::string& header);

// Which page goes where: the grid of tiles in cells `cellWidth` x
// `cellHeight` cm from (left, top), the printed ones grey with their page
// numbers, the first of them `firstNumber`.
void DrawPageMap(cairo_t* cr, const TemplateTiling& tiling, double left, double top,
                 double cellWidth, double cellHeight, int firstNumber);

// An alignment cross at (x, y), 0.8 cm across.
void DrawAlignmentMark(cairo_t* cr, double x, double y);

// One printed page of a tiled drawing: the `tile` of what `draw` draws (in
// the drawing's cm), clipped to the frame, with alignment marks amid the
// parts it shares with its neighbours, then the page's furniture under
// `header`; the page is shown.
void DrawTilePage(cairo_t* cr, const PageFrame& frame, const Box& tile,
                  const std::function<void()>& draw, const std::string& header);

}  // namespace antcalc
