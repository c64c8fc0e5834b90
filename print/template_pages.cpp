#include "print/template_pages.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "text/file_suffix.h"

namespace antcalc {

TemplateFormat TemplateFormatOf(const std::string& path) {
  return HasSuffix(path, ".svg") ? TemplateFormat::Svg : TemplateFormat::Pdf;
}

void DrawText(cairo_t* cr, double x, double y, double sizePt, const std::string& text) {
  const CairoLibrary* lib = Cairo();
  lib->SetFontSize(cr, sizePt / kPointsPerCm);
  lib->MoveTo(cr, x, y);
  lib->ShowText(cr, text.c_str());
}

void DrawLine(cairo_t* cr, double x1, double y1, double x2, double y2, double widthPt) {
  const CairoLibrary* lib = Cairo();
  lib->SetLineWidth(cr, widthPt / kPointsPerCm);
  lib->MoveTo(cr, x1, y1);
  lib->LineTo(cr, x2, y2);
  lib->Stroke(cr);
}

void DrawPageFurniture(cairo_t* cr, const PageFrame& frame, const std::string& header) {
  const CairoLibrary* lib = Cairo();
  lib->SetSourceRgb(cr, 0, 0, 0);
  lib->SetLineWidth(cr, 0.3 / kPointsPerCm);
  lib->Rectangle(cr, frame.left, frame.top, frame.width, frame.height);
  lib->Stroke(cr);
  DrawText(cr, frame.left, frame.top - 0.25, 7.5, header);
  const std::string note = "10 cm: so lang muss der Balken gedruckt sein";
  const double bottom = frame.top + frame.height;
  // Across, below the frame.
  const double y = bottom + 0.55;
  DrawLine(cr, frame.left, y, frame.left + 10, y, 2.0);
  DrawLine(cr, frame.left, y - 0.3, frame.left, y + 0.3, 0.5);
  DrawLine(cr, frame.left + 10, y - 0.3, frame.left + 10, y + 0.3, 0.5);
  DrawText(cr, frame.left + 10.4, y + 0.1, 7, note);
  // Down, left of the frame, its note reading upwards beside it.
  const double x = frame.left - 0.75;
  DrawLine(cr, x, bottom, x, bottom - 10, 2.0);
  DrawLine(cr, x - 0.3, bottom, x + 0.3, bottom, 0.5);
  DrawLine(cr, x - 0.3, bottom - 10, x + 0.3, bottom - 10, 0.5);
  lib->Save(cr);
  lib->Translate(cr, x + 0.6, bottom - 0.2);
  lib->Rotate(cr, -M_PI / 2);
  DrawText(cr, 0, 0, 7, note);
  lib->Restore(cr);
}

void DrawPageMap(cairo_t* cr, const TemplateTiling& tiling, double left, double top,
                 double cellWidth, double cellHeight, int firstNumber) {
  const CairoLibrary* lib = Cairo();
  const double w = cellWidth, h = cellHeight;
  const double size = std::min(8.0, 0.45 * w * kPointsPerCm);
  std::vector<int> numbers(static_cast<std::size_t>(tiling.columns) *
                           static_cast<std::size_t>(tiling.rows));
  for (std::size_t i = 0; i < tiling.pages.size(); ++i) {
    const TemplateTiling::Page& page = tiling.pages[i];
    numbers[static_cast<std::size_t>(page.row * tiling.columns + page.column)] =
        static_cast<int>(i) + firstNumber;
  }
  for (int row = 0; row < tiling.rows; ++row)
    for (int column = 0; column < tiling.columns; ++column) {
      const double x = left + column * w, y = top + row * h;
      const int number = numbers[static_cast<std::size_t>(row * tiling.columns + column)];
      if (number) {
        lib->SetSourceRgb(cr, 0.85, 0.85, 0.85);
        lib->Rectangle(cr, x, y, w, h);
        lib->Fill(cr);
        lib->SetSourceRgb(cr, 0, 0, 0);
        DrawText(cr, x + 0.08 * w, y + h / 2 + 0.35 * size / kPointsPerCm, size,
                 std::to_string(number));
      }
      lib->SetLineWidth(cr, 0.4 / kPointsPerCm);
      lib->Rectangle(cr, x, y, w, h);
      lib->Stroke(cr);
    }
}

void DrawAlignmentMark(cairo_t* cr, double x, double y) {
  DrawLine(cr, x - 0.4, y, x + 0.4, y, 0.4);
  DrawLine(cr, x, y - 0.4, x, y + 0.4, 0.4);
}

void DrawTilePage(cairo_t* cr, const PageFrame& frame, const Box& tile,
                  const std::function<void()>& draw, const std::string& header) {
  const CairoLibrary* lib = Cairo();
  lib->Save(cr);
  lib->Scale(cr, kPointsPerCm, kPointsPerCm);
  lib->Save(cr);
  lib->Rectangle(cr, frame.left, frame.top, frame.width, frame.height);
  lib->Clip(cr);
  lib->Translate(cr, frame.left - tile.left, frame.top - tile.top);
  draw();
  // Laid over one another, the pages' marks coincide.
  const double half = kTileOverlap / 2;
  for (const double x : {tile.left + half, tile.right - half})
    for (const double y : {tile.top + half, tile.bottom - half}) DrawAlignmentMark(cr, x, y);
  lib->Restore(cr);
  DrawPageFurniture(cr, frame, header);
  lib->Restore(cr);
  lib->ShowPage(cr);
}

}  // namespace antcalc
