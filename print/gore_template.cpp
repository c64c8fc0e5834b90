#include "print/gore_template.h"

#include <cmath>
#include <string>

#include "print/template_pages.h"

namespace antcalc {

void DrawGore(cairo_t* cr, const GoreLayout& layout, int firstNumber) {
  const CairoLibrary* lib = Cairo();
  lib->SetSourceRgb(cr, 0, 0, 0);
  lib->Save(cr);
  lib->Translate(cr, layout.shiftX, layout.shiftY);
  lib->Rotate(cr, layout.angle);
  // The centre line, beyond both ends to lay the segment on a rib by.
  const double dash = 0.3;
  lib->SetDash(cr, &dash, 1, 0);
  DrawLine(cr, 0, layout.holeArc - 1, 0, layout.rimArc + 1, 0.5);
  lib->SetDash(cr, nullptr, 0, 0);
  for (const GoreRow& tick : layout.ticks)
    DrawLine(cr, -tick.halfWidthCm, tick.arcCm, tick.halfWidthCm, tick.arcCm, 0.3);
  // The cut line.
  lib->SetLineWidth(cr, 0.8 / kPointsPerCm);
  lib->MoveTo(cr, layout.outline.front().x, layout.outline.front().y);
  for (const Point& point : layout.outline) lib->LineTo(cr, point.x, point.y);
  lib->Stroke(cr);
  for (const TemplateText& text : layout.texts) {
    if (!layout.textsTurned) {
      DrawText(cr, text.x, text.y, text.sizePt, text.text);
      continue;
    }
    // Half a turn about the middle of its box, which it keeps.
    const Box box = GoreTextBox(text);
    lib->Save(cr);
    lib->Translate(cr, box.left + box.right - text.x, box.top + box.bottom - text.y);
    lib->Rotate(cr, M_PI);
    DrawText(cr, 0, 0, text.sizePt, text.text);
    lib->Restore(cr);
  }
  lib->Restore(cr);
  for (const TemplateText& text : layout.titleTexts)
    DrawText(cr, text.x, text.y, text.sizePt, text.text);
  if (layout.mapCell > 0)
    DrawPageMap(cr, layout.tiling, layout.mapLeft, layout.mapTop, layout.mapCell,
                layout.mapCellHeight, firstNumber);
}

void DrawGorePdfPages(cairo_t* cr, const GoreLayout& layout, const PageFrame& frame,
                      int firstNumber, int totalPages) {
  for (std::size_t index = 0; index < layout.tiling.pages.size(); ++index) {
    const TemplateTiling::Page& page = layout.tiling.pages[index];
    DrawTilePage(
        cr, frame, GoreTileBox(layout, page.row, page.column),
        [&] { DrawGore(cr, layout, firstNumber); },
        "Seite " + std::to_string(firstNumber + static_cast<int>(index)) + " von " +
            std::to_string(totalPages) + " (Segment, Reihe " + std::to_string(page.row + 1) +
            ", Spalte " + std::to_string(page.column + 1) + ") – " + kPrintNote);
  }
}

}  // namespace antcalc
