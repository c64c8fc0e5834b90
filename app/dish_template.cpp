#include "app/dish_template.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "text/number_text.h"

namespace antcalc {

namespace {

// Page layout, in cm.
constexpr double kMargin = 1.2;   // left blank by most printers
constexpr double kOverlap = 1.0;  // each page repeats this much of its neighbours
constexpr double kTitleHeight = 3.0;

struct PaperSize {
  double width, height;  // cm
};

PaperSize SizeOf(Paper paper) {
  return paper == Paper::A4 ? PaperSize{21.0, 29.7} : PaperSize{21.59, 27.94};
}

// The drawing's extent in cm, the vertex at (0, 0), x away from the axis, y
// along the axis towards the focal point.
struct Extent {
  double left, top, right, bottom;
};

Extent DrawingExtent(const ParabolaData& data) {
  const double rimDepth = data.DepthTable[data.RowCount].Depth;
  const double depth = std::max(data.FocalLengthCm, rimDepth);
  return {-3, -2, data.RadiusCm + 4, depth + 2 + kTitleHeight};
}

double DepthOf(const ParabolaData& data, double x) {
  return x * x / (4 * data.FocalLengthCm);
}

void Text(cairo_t* cr, double x, double y, double size, const std::string& text) {
  cairo_set_font_size(cr, size / kPointsPerCm);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
}

void Line(cairo_t* cr, double x1, double y1, double x2, double y2, double widthPt) {
  cairo_set_line_width(cr, widthPt / kPointsPerCm);
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  cairo_stroke(cr);
}

// The drawing itself, in cm.
void DrawRib(cairo_t* cr, const ParabolaData& data) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_source_rgb(cr, 0, 0, 0);
  const double radius = data.RadiusCm, focal = data.FocalLengthCm;
  // The axis and the plane of the vertex.
  const double dash = 0.3;
  cairo_set_dash(cr, &dash, 1, 0);
  Line(cr, 0, -1, 0, std::max(focal, DepthOf(data, radius)) + 1, 0.5);
  Line(cr, -1, 0, radius + 1, 0, 0.5);
  cairo_set_dash(cr, nullptr, 0, 0);
  // The parabola, in steps of a millimetre.
  cairo_set_line_width(cr, 0.8 / kPointsPerCm);
  cairo_move_to(cr, 0, 0);
  for (double x = 0.1; x < radius; x += 0.1) cairo_line_to(cr, x, DepthOf(data, x));
  cairo_line_to(cr, radius, DepthOf(data, radius));
  cairo_stroke(cr);
  // Ticks and figures every 5 cm, as the table has them.
  for (int i = 0; i <= data.RowCount; ++i) {
    const DepthRow& row = data.DepthTable[i];
    Line(cr, row.AxisDistance, row.Depth - 0.4, row.AxisDistance, row.Depth + 0.4, 0.5);
    Text(cr, row.AxisDistance + 0.15, row.Depth - 0.5, 7,
         FormatFixed(row.AxisDistance, 0, 0) + " cm: " + FormatFixed(row.Depth, 0, 2));
  }
  // The rim and its depth.
  const double rim = data.DepthTable[data.RowCount].Depth;
  Line(cr, radius, 0, radius, rim, 0.5);
  Text(cr, radius + 0.3, rim / 2, 8, "Randtiefe " + FormatFixed(rim, 0, 2) + " cm");
  // The focal point.
  Line(cr, -0.5, focal, 0.5, focal, 0.8);
  Line(cr, 0, focal - 0.5, 0, focal + 0.5, 0.8);
  cairo_arc(cr, 0, focal, 0.25, 0, 2 * M_PI);
  cairo_stroke(cr);
  Text(cr, 0.5, focal + 0.3, 8, "F Brennpunkt, " + FormatFixed(focal, 0, 1) + " cm");
  // The title block below the drawing.
  const Extent extent = DrawingExtent(data);
  const double top = extent.bottom - kTitleHeight + 0.8;
  Text(cr, 0, top, 11, "Parabolspiegel-Rippe, Maßstab 1:1");
  Text(cr, 0, top + 0.7, 9,
       "Durchmesser " + FormatFixed(data.Diameter, 0, 2) + " m, Brennweite " +
           FormatFixed(data.FocalLength, 0, 3) + " m, f/D " +
           FormatFixed(data.FocalLength / data.Diameter, 0, 3) + ", Frequenz " +
           FormatFixed(data.Frequency, 0, 0) + " MHz");
  Text(cr, 0, top + 1.3, 8,
       "Tiefen alle 5 cm vom Scheitel, auf Hundertstel abgeschnitten, wie in der Tabelle.");
}

// The 10 cm check bar at (x, y) in cm: measure it on the print.
void DrawCheckBar(cairo_t* cr, double x, double y) {
  Line(cr, x, y, x + 10, y, 2.0);
  Line(cr, x, y - 0.3, x, y + 0.3, 0.5);
  Line(cr, x + 10, y - 0.3, x + 10, y + 0.3, 0.5);
  Text(cr, x + 10.4, y + 0.15, 7, "10 cm: so lang muss der Balken gedruckt sein");
}

void DrawMark(cairo_t* cr, double x, double y) {
  Line(cr, x - 0.4, y, x + 0.4, y, 0.4);
  Line(cr, x, y - 0.4, x, y + 0.4, 0.4);
}

}  // namespace

TemplateTiling TileTemplate(const ParabolaData& data, Paper paper) {
  const PaperSize size = SizeOf(paper);
  const Extent e = DrawingExtent(data);
  // A strip at each page's foot holds the check bar and the page number.
  const double usableWidth = size.width - 2 * kMargin;
  const double usableHeight = size.height - 2 * kMargin - 1.5;
  const auto count = [](double extent, double usable) {
    return std::max(1, static_cast<int>(std::ceil((extent - kOverlap) / (usable - kOverlap))));
  };
  return {count(e.right - e.left, usableWidth), count(e.bottom - e.top, usableHeight)};
}

bool WriteDishTemplate(const ParabolaData& data, Paper paper, const std::string& path) {
  const Extent e = DrawingExtent(data);
  const bool svg = path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
  if (svg) {
    // One page of the whole drawing at 1:1, with its check bar.
    const double width = (e.right - e.left) * kPointsPerCm;
    const double height = (e.bottom - e.top + 2) * kPointsPerCm;
    cairo_surface_t* surface = cairo_svg_surface_create(path.c_str(), width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, kPointsPerCm, kPointsPerCm);
    cairo_translate(cr, -e.left, -e.top);
    DrawRib(cr, data);
    DrawCheckBar(cr, 0, e.bottom + 1);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
  }
  const PaperSize size = SizeOf(paper);
  const TemplateTiling tiling = TileTemplate(data, paper);
  const double usableWidth = size.width - 2 * kMargin;
  const double usableHeight = size.height - 2 * kMargin - 1.5;
  cairo_surface_t* surface =
      cairo_pdf_surface_create(path.c_str(), size.width * kPointsPerCm, size.height * kPointsPerCm);
  cairo_t* cr = cairo_create(surface);
  const int pages = tiling.columns * tiling.rows;
  for (int row = 0; row < tiling.rows; ++row)
    for (int column = 0; column < tiling.columns; ++column) {
      cairo_save(cr);
      cairo_scale(cr, kPointsPerCm, kPointsPerCm);
      // The part of the drawing this page shows, overlapping its neighbours.
      const double left = e.left + column * (usableWidth - kOverlap);
      const double top = e.top + row * (usableHeight - kOverlap);
      cairo_save(cr);
      cairo_rectangle(cr, kMargin, kMargin, usableWidth, usableHeight);
      cairo_clip(cr);
      cairo_translate(cr, kMargin - left, kMargin - top);
      DrawRib(cr, data);
      // Alignment marks where the neighbours' parts begin, to lay the
      // pages over one another.
      for (const double x : {left + kOverlap, left + usableWidth - kOverlap})
        for (const double y : {top + kOverlap, top + usableHeight - kOverlap}) DrawMark(cr, x, y);
      cairo_restore(cr);
      // The frame of the printed part, the check bar and the page number.
      cairo_set_source_rgb(cr, 0, 0, 0);
      cairo_set_line_width(cr, 0.3 / kPointsPerCm);
      cairo_rectangle(cr, kMargin, kMargin, usableWidth, usableHeight);
      cairo_stroke(cr);
      const double foot = kMargin + usableHeight + 0.8;
      DrawCheckBar(cr, kMargin, foot);
      const int page = row * tiling.columns + column + 1;
      Text(cr, kMargin, kMargin - 0.35, 8,
           "Seite " + std::to_string(page) + " von " + std::to_string(pages) + " (Reihe " +
               std::to_string(row + 1) + ", Spalte " + std::to_string(column + 1) + ")");
      cairo_restore(cr);
      cairo_show_page(cr);
    }
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

}  // namespace antcalc
