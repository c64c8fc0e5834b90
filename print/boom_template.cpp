#include "print/boom_template.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "print/cairo_library.h"
#include "print/template_pages.h"
#include "text/number_text.h"

namespace antcalc {

namespace {

std::string Millimetres(double mm) {
  return FormatDecimals(mm, 1) + " mm";
}

std::string DiameterText(double mm) {
  return FormatDecimals(mm, mm >= 1 ? 1 : mm >= 0.01 ? 3 : 6);
}

std::string Design(const YagiData& data) {
  return FormatShortest(data.Frequency) + " MHz, " + std::to_string(data.ElementCount) +
         " Elemente";
}

// What the strip shows of the boom, in its own coordinates: the cut lines,
// the centre line, the ends, the holes with their figures, and where the
// strip overlaps its neighbours the alignment marks.
void DrawStrip(const CairoLibrary& lib, cairo_t* cr, const CutList& list, const BoomLayout& layout,
               const BoomStrip& strip) {
  lib.SetSourceRgb(cr, 0, 0, 0);
  const double length = list.boomLengthMm / 10;
  const auto shown = [&](double y) { return y >= strip.from - 1 && y <= strip.to + 1; };
  DrawLine(cr, kStripLeft, strip.from, kStripLeft, strip.to, 0.5);
  DrawLine(cr, kStripRight, strip.from, kStripRight, strip.to, 0.5);
  const double dash = 0.3;
  lib.SetDash(cr, &dash, 1, 0);
  DrawLine(cr, kBoomCentre, std::max(strip.from, 0.0), kBoomCentre, std::min(strip.to, length),
           0.3);
  lib.SetDash(cr, nullptr, 0, 0);
  // The ends, 1.2 pt across the strip; their words beyond the boom.
  if (shown(0)) {
    DrawLine(cr, kStripLeft - 0.2, 0, kStripRight + 0.2, 0, 1.2);
    DrawText(cr, kFiguresLeft, -0.3, 7, "hinteres Boomende, 0 mm");
  }
  if (shown(length)) {
    DrawLine(cr, kStripLeft - 0.2, length, kStripRight + 0.2, length, 1.2);
    DrawText(cr, kFiguresLeft, length + 0.6, 7,
             "vorderes Boomende, " + Millimetres(list.boomLengthMm));
  }
  // Each hole: its centre a cross of 0.6 pt lines, its size a circle.
  for (const CutElement& e : list.elements) {
    const double y = e.positionMm / 10;
    if (!shown(y)) continue;
    DrawLine(cr, kBoomCentre - 0.6, y, kBoomCentre + 0.6, y, 0.6);
    DrawLine(cr, kBoomCentre, y - 0.6, kBoomCentre, y + 0.6, 0.6);
    if (e.holeMm > 0) {
      lib.SetLineWidth(cr, 0.3 / kPointsPerCm);
      lib.Arc(cr, kBoomCentre, y, e.holeMm / 20, 0, 2 * M_PI);
      lib.Stroke(cr);
    }
    DrawText(cr, kFiguresLeft, y + 0.1, 8, e.name + " " + Millimetres(e.positionMm));
  }
  // Amid the parts shared with the neighbours: laid over one another, the
  // strips' marks coincide.
  if (layout.strips.size() > 1)
    for (const double y : {strip.from + kTileOverlap / 2, strip.to - kTileOverlap / 2})
      for (const double x : {0.7, 2.9}) DrawAlignmentMark(cr, x, y);
}

// Lines of the title, set from the frame's top left corner; the y below the
// last.
double DrawTitle(cairo_t* cr, const YagiData& data, const CutList& list, double elementDiameterMm) {
  DrawText(cr, 0.3, 0.5, 11, "Boom-Bohrschablone, Maßstab 1:1");
  DrawText(cr, 0.3, 0.95, 9,
           Design(data) + ": Boom " + Millimetres(list.boomLengthMm) + ", je " +
               FormatShortest(list.overhangMm) + " mm Überstand; Maße vom hinteren Ende");
  const double hole = list.elements.empty() ? 0 : list.elements.front().holeMm;
  const std::string sleeve = "Isolierhülse " + FormatShortest(kSleeveWallMm) + " mm Wand";
  std::string why =
      list.mount != ElementMount::ThroughBoom ? "Rohrdurchmesser: Befestigung nicht angegeben"
      : list.sleevedElements
          ? "Rohr " + DiameterText(elementDiameterMm) + " mm in " + sleeve
          : "Rohr " + DiameterText(elementDiameterMm) + " mm + 0.5 mm Spiel, aufgerundet";
  // The split radiator's wider hole, where only it is sleeved.
  if (list.sleevedRadiator && !list.sleevedElements && list.elements.size() > 1)
    why += "; S " + DiameterText(list.elements[1].holeMm) + " mm in Isolierhülse";
  DrawText(cr, 0.3, 1.35, 8,
           list.mount == ElementMount::AboveBoom
               ? std::string("Elemente isoliert über dem Boom: jedes Kreuz die Mitte eines Halters")
               : "Bohrung " + DiameterText(hole) + " mm (" + why + ") in der Mitte jedes Kreuzes");
  return 1.55;
}

// The boom as a bar across the band, in the order of its strips, each
// page's part with the page's number.
void DrawPageMap(const CairoLibrary& lib, cairo_t* cr, const BoomLayout& layout, double top) {
  const double width = layout.frame.width - 0.6, height = 0.5;
  const double perStrip = width / static_cast<double>(layout.strips.size());
  for (int page = 0; page < layout.pages; ++page) {
    const int first = page * layout.columns;
    const int count = std::min(layout.columns, static_cast<int>(layout.strips.size()) - first);
    const double x = 0.3 + first * perStrip, w = count * perStrip;
    const double size = std::min(8.0, 0.45 * w * kPointsPerCm);
    lib.SetSourceRgb(cr, 0.85, 0.85, 0.85);
    lib.Rectangle(cr, x, top, w, height);
    lib.Fill(cr);
    lib.SetSourceRgb(cr, 0, 0, 0);
    DrawText(cr, x + 0.08 * w, top + height / 2 + 0.35 * size / kPointsPerCm, size,
             std::to_string(page + 1));
    lib.SetLineWidth(cr, 0.4 / kPointsPerCm);
    lib.Rectangle(cr, x, top, w, height);
    lib.Stroke(cr);
  }
  DrawText(cr, 0.3, top + height + 0.4, 8,
           "Seitenplan: die Streifen der Reihe nach an den Passkreuzen überlappend legen, "
           "links das hintere Ende");
}

// One page's strips, each clipped to its column.
void DrawStrips(const CairoLibrary& lib, cairo_t* cr, const CutList& list, const BoomLayout& layout,
                int page) {
  const PageFrame& frame = layout.frame;
  for (std::size_t k = 0; k < layout.strips.size(); ++k) {
    const BoomStrip& strip = layout.strips[k];
    if (strip.page != page) continue;
    const double left = frame.left + strip.column * layout.columnWidth;
    const double top = frame.top + layout.band;
    if (layout.strips.size() > 1)
      DrawText(
          cr, left + kStripLeft, top - 0.2, 7,
          "Streifen " + std::to_string(k + 1) + " von " + std::to_string(layout.strips.size()));
    lib.Save(cr);
    lib.Rectangle(cr, left, top, layout.columnWidth, layout.stripLength);
    lib.Clip(cr);
    lib.Translate(cr, left, top - strip.from);
    DrawStrip(lib, cr, list, layout, strip);
    lib.Restore(cr);
  }
}

}  // namespace

std::optional<std::string> DrawBoomTemplate(const YagiData& data, const CutList& list,
                                            double elementDiameterMm, const BoomLayout& layout) {
  const CairoLibrary* found = Cairo();
  if (!found) return std::nullopt;
  const CairoLibrary& lib = *found;
  if (layout.tooLarge) return std::nullopt;
  const bool svg = !layout.paper;
  const PageFrame& frame = layout.frame;
  std::string bytes;
  cairo_surface_t* surface =
      svg ? lib.SvgSurfaceCreateForStream(AppendBytes, &bytes, frame.paperWidth * kPointsPerCm,
                                          frame.paperHeight * kPointsPerCm)
          : lib.PdfSurfaceCreateForStream(AppendBytes, &bytes, frame.paperWidth * kPointsPerCm,
                                          frame.paperHeight * kPointsPerCm);
  if (!svg) {
    // A fixed creation date instead of the clock's, so that the same boom
    // gives the same file.
    lib.PdfSurfaceSetMetadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, "1970-01-01T00:00:00Z");
    lib.PdfSurfaceSetMetadata(surface, CAIRO_PDF_METADATA_CREATOR, "antcalc");
    lib.PdfSurfaceSetMetadata(surface, CAIRO_PDF_METADATA_TITLE,
                              ("Boom-Bohrschablone " + Design(data)).c_str());
  }
  cairo_t* cr = lib.Create(surface);
  lib.SelectFontFace(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  const int strips = static_cast<int>(layout.strips.size());
  for (int page = 0; page < layout.pages; ++page) {
    lib.Save(cr);
    lib.Scale(cr, kPointsPerCm, kPointsPerCm);
    lib.Save(cr);
    lib.Translate(cr, frame.left, frame.top);
    if (page == 0) {
      const double below = DrawTitle(cr, data, list, elementDiameterMm);
      if (layout.pages > 1) DrawPageMap(lib, cr, layout, below);
    } else {
      const int first = page * layout.columns + 1;
      const int last = std::min(strips, first + layout.columns - 1);
      DrawText(cr, 0.3, 0.5, 9,
               "Boom-Bohrschablone " + Design(data) + " – Streifen " + std::to_string(first) +
                   " bis " + std::to_string(last) + " von " + std::to_string(strips));
    }
    lib.Restore(cr);
    DrawStrips(lib, cr, list, layout, page);
    const std::string header = svg ? "Schablone " + std::string(kPrintNote)
                                   : "Seite " + std::to_string(page + 1) + " von " +
                                         std::to_string(layout.pages) + " – " + kPrintNote;
    DrawPageFurniture(cr, frame, header);
    lib.Restore(cr);
    if (!svg) lib.ShowPage(cr);
  }
  if (!FinishDrawing(lib, cr, surface)) return std::nullopt;
  return bytes;
}

}  // namespace antcalc
