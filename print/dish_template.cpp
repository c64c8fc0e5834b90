#include "print/dish_template.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "print/cairo_library.h"
#include "print/gore_template.h"
#include "print/template_pages.h"
#include "text/number_text.h"

namespace antcalc {

namespace {

double DepthOf(const ParabolaData& data, double x) {
  return x * x / (4 * data.FocalLengthCm);
}

// The drawing itself, in cm.
void DrawRib(const CairoLibrary& lib, cairo_t* cr, const ParabolaData& data,
             const RibLayout& layout) {
  lib.SetSourceRgb(cr, 0, 0, 0);
  const double radius = data.RadiusCm, focal = data.FocalLengthCm;
  // The axis and the plane of the vertex.
  const double dash = 0.3;
  lib.SetDash(cr, &dash, 1, 0);
  DrawLine(cr, 0, -1, 0, std::max(focal, layout.rimDepth) + 1, 0.5);
  DrawLine(cr, -1, 0, radius + 1, 0, 0.5);
  lib.SetDash(cr, nullptr, 0, 0);
  // The parabola, in steps of a millimetre.
  lib.SetLineWidth(cr, 0.8 / kPointsPerCm);
  lib.MoveTo(cr, 0, 0);
  for (double x = 0.1; x < radius; x += 0.1) lib.LineTo(cr, x, DepthOf(data, x));
  lib.LineTo(cr, radius, DepthOf(data, radius));
  lib.Stroke(cr);
  // The ticks as the table has them and at the rim, and the rim line.
  for (const RibLayout::Tick& tick : layout.ticks)
    DrawLine(cr, tick.x, tick.depth - 0.4, tick.x, tick.depth + 0.4, 0.5);
  DrawLine(cr, radius, 0, radius, layout.rimDepth, 0.5);
  // The focal point.
  DrawLine(cr, -0.4, focal, 0.4, focal, 0.8);
  DrawLine(cr, 0, focal - 0.4, 0, focal + 0.4, 0.8);
  lib.Arc(cr, 0, focal, 0.25, 0, 2 * M_PI);
  lib.Stroke(cr);
  // The figures and the title block.
  for (const TemplateText& text : layout.texts)
    DrawText(cr, text.x, text.y, text.sizePt, text.text);
  if (layout.mapCell > 0)
    DrawPageMap(cr, layout.tiling, layout.mapLeft, layout.mapTop, layout.mapCell,
                layout.mapCellHeight, 1);
}

// The rib's pages, the first `totalPages` of a file that holds more where
// its header says "Rippe".
void DrawPdfPages(const CairoLibrary& lib, cairo_t* cr, const ParabolaData& data,
                  const RibLayout& layout, const PageFrame& frame, int totalPages, bool named) {
  const int pages = static_cast<int>(layout.tiling.pages.size());
  for (int index = 0; index < pages; ++index) {
    const TemplateTiling::Page& page = layout.tiling.pages[static_cast<std::size_t>(index)];
    DrawTilePage(
        cr, frame, RibTileBox(layout, page.row, page.column),
        [&] { DrawRib(lib, cr, data, layout); },
        "Seite " + std::to_string(index + 1) + " von " + std::to_string(totalPages) +
            (named ? " (Rippe, Reihe " : " (Reihe ") + std::to_string(page.row + 1) + ", Spalte " +
            std::to_string(page.column + 1) + ") – " + kPrintNote);
  }
}

// One page of the whole drawing at 1:1, the segment 1 cm right of the rib,
// with its notes and bars. Whether cairo wrote it all.
bool DrawSvgPage(const CairoLibrary& lib, const ParabolaData& data,
                 const DishTemplateLayout& layout, std::string& bytes) {
  const Box& e = layout.rib.extent;
  const std::optional<GoreLayout>& gore = layout.gore;
  const double goreWidth = gore ? 1 + gore->extent.right - gore->extent.left : 0;
  const double goreHeight = gore ? gore->extent.bottom - gore->extent.top : 0;
  const PageFrame frame =
      FrameAround(e.right - e.left + goreWidth, std::max({e.bottom - e.top, goreHeight, 10.5}));
  cairo_surface_t* surface = lib.SvgSurfaceCreateForStream(
      AppendBytes, &bytes, frame.paperWidth * kPointsPerCm, frame.paperHeight * kPointsPerCm);
  cairo_t* cr = lib.Create(surface);
  lib.SelectFontFace(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  lib.Scale(cr, kPointsPerCm, kPointsPerCm);
  lib.Save(cr);
  lib.Translate(cr, frame.left - e.left, frame.top - e.top);
  DrawRib(lib, cr, data, layout.rib);
  lib.Restore(cr);
  if (gore) {
    lib.Save(cr);
    lib.Translate(cr, frame.left + e.right - e.left + 1 - gore->extent.left,
                  frame.top - gore->extent.top);
    DrawGore(cr, *gore, 1);
    lib.Restore(cr);
  }
  DrawPageFurniture(cr, frame, "Schablone " + std::string(kPrintNote));
  return FinishDrawing(lib, cr, surface);
}

// The rib's pages on `paper`, then the segment's. Whether cairo wrote them
// all.
bool DrawPdf(const CairoLibrary& lib, const ParabolaData& data, const DishTemplateLayout& layout,
             Paper paper, std::string& bytes) {
  const PageFrame frame = FrameOf(paper);
  cairo_surface_t* surface = lib.PdfSurfaceCreateForStream(
      AppendBytes, &bytes, frame.paperWidth * kPointsPerCm, frame.paperHeight * kPointsPerCm);
  // A fixed creation date instead of the clock's, so that the same dish
  // gives the same file.
  lib.PdfSurfaceSetMetadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, "1970-01-01T00:00:00Z");
  lib.PdfSurfaceSetMetadata(surface, CAIRO_PDF_METADATA_CREATOR, "antcalc");
  lib.PdfSurfaceSetMetadata(surface, CAIRO_PDF_METADATA_TITLE,
                            ("Parabolspiegel-Rippe " + FormatFixed(data.Diameter, 0, 2) +
                             " m, Brennweite " + FormatFixed(data.FocalLength, 0, 3) + " m")
                                .c_str());
  cairo_t* cr = lib.Create(surface);
  lib.SelectFontFace(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  const std::optional<GoreLayout>& gore = layout.gore;
  const int ribPages = static_cast<int>(layout.rib.tiling.pages.size());
  const int pages = ribPages + (gore ? static_cast<int>(gore->tiling.pages.size()) : 0);
  DrawPdfPages(lib, cr, data, layout.rib, frame, pages, gore.has_value());
  if (gore) DrawGorePdfPages(cr, *gore, frame, ribPages + 1, pages);
  return FinishDrawing(lib, cr, surface);
}

}  // namespace

std::optional<std::string> DrawDishTemplate(const ParabolaData& data,
                                            const DishTemplateLayout& layout) {
  const CairoLibrary* lib = Cairo();
  if (!lib) return std::nullopt;
  std::string bytes;
  const bool written = layout.paper ? DrawPdf(*lib, data, layout, *layout.paper, bytes)
                                    : DrawSvgPage(*lib, data, layout, bytes);
  if (!written) return std::nullopt;
  return bytes;
}

}  // namespace antcalc
