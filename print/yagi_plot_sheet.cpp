#include "print/yagi_plot_sheet.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "print/cairo_library.h"
#include "text/file_suffix.h"
#include "text/number_text.h"

namespace antcalc {

namespace {

// cairo's functions while a sheet is drawn.
const CairoLibrary* lib = nullptr;

// A4 across, in points; a PNG has two pixels to the point.
constexpr double kSheetWidth = 842, kSheetHeight = 595;
constexpr double kPngPixelsPerPoint = 2;

struct Colour {
  double r, g, b;
};
constexpr Colour kBlack{0, 0, 0}, kWhite{1, 1, 1}, kGrid{0.82, 0.82, 0.82},
    kEPlane{0.05, 0.3, 0.75}, kHPlane{0.8, 0.15, 0.1}, kCurve{0.1, 0.45, 0.2};

void Use(cairo_t* cr, Colour colour) {
  lib->SetSourceRgb(cr, colour.r, colour.g, colour.b);
}

enum class Align { Left, Centre, Right };

// Text with its baseline at `y`, placed at `x` by `align`.
void Text(cairo_t* cr, double x, double y, double size, const std::string& text,
          Align align = Align::Left) {
  lib->SetFontSize(cr, size);
  cairo_text_extents_t extents;
  lib->TextExtents(cr, text.c_str(), &extents);
  const double shift = align == Align::Left     ? 0
                       : align == Align::Centre ? extents.x_advance / 2
                                                : extents.x_advance;
  lib->MoveTo(cr, x - shift, y);
  lib->ShowText(cr, text.c_str());
}

void Line(cairo_t* cr, double x1, double y1, double x2, double y2, double width) {
  lib->SetLineWidth(cr, width);
  lib->MoveTo(cr, x1, y1);
  lib->LineTo(cr, x2, y2);
  lib->Stroke(cr);
}

double Radians(double degrees) {
  return degrees * M_PI / 180;
}

// Degrees as a whole number, or with one decimal under ten.
std::string Degrees(double degrees) {
  return FormatDecimals(degrees, degrees < 10 ? 1 : 0) + "°";
}

// A polar diagram in dBi, 0° (forwards, +x) to the right and positive
// angles counter-clockwise: rings every 10 dB from `topDbi` down 40 dB,
// spokes every 30°, the -3 dB edges as dashed spokes.
void DrawPolar(cairo_t* cr, double cx, double cy, double radius, const YagiCurves& curves,
               bool ePlane, double topDbi, const std::string& heading, Colour colour) {
  constexpr double kRangeDb = 40;
  const auto along = [&](double dbi) {
    return radius * std::clamp((dbi - (topDbi - kRangeDb)) / kRangeDb, 0.0, 1.0);
  };
  Use(cr, kGrid);
  for (int ring = 1; ring <= 4; ++ring) {
    lib->SetLineWidth(cr, ring == 4 ? 0.9 : 0.5);
    lib->NewPath(cr);
    lib->Arc(cr, cx, cy, radius * ring / 4, 0, 2 * M_PI);
    lib->Stroke(cr);
  }
  for (int spoke = 0; spoke < 360; spoke += 30) {
    const double a = Radians(spoke);
    Line(cr, cx, cy, cx + radius * std::cos(a), cy - radius * std::sin(a), 0.5);
  }
  Use(cr, kBlack);
  for (int spoke = 0; spoke < 360; spoke += 30) {
    const double a = Radians(spoke);
    const double x = cx + (radius + 9) * std::cos(a), y = cy - (radius + 9) * std::sin(a) + 2.5;
    const Align align = spoke % 180 == 90 ? Align::Centre
                        : std::cos(a) > 0 ? Align::Left
                                          : Align::Right;
    Text(cr,
         x + (align == Align::Left    ? -4
              : align == Align::Right ? 4
                                      : 0),
         y, 6.5, std::to_string(spoke) + "°", align);
  }
  // The pattern.
  Use(cr, colour);
  lib->SetLineWidth(cr, 1.2);
  lib->NewPath(cr);
  for (const PatternPoint& p : curves.pattern) {
    const double r = along(ePlane ? p.ePlaneDbi : p.hPlaneDbi), a = Radians(p.angleDeg);
    lib->LineTo(cr, cx + r * std::cos(a), cy - r * std::sin(a));
  }
  lib->ClosePath(cr);
  lib->Stroke(cr);
  // The half-power beam width.
  const BeamWidth width = HalfPowerBeamWidth(curves.pattern, ePlane);
  if (width.found) {
    const double dash = 3;
    lib->SetDash(cr, &dash, 1, 0);
    for (const double edge : {width.lowDeg, width.highDeg}) {
      const double a = Radians(edge);
      Line(cr, cx, cy, cx + radius * std::cos(a), cy - radius * std::sin(a), 0.8);
    }
    lib->SetDash(cr, nullptr, 0, 0);
  }
  // The rings' figures between the spokes of 30° and 60°, over the pattern
  // on a ground of their own, so that a lobe through them leaves them legible.
  for (int ring = 1; ring <= 4; ++ring) {
    const double x = cx + radius * ring / 4 * std::cos(Radians(45)) + 2;
    const double y = cy - radius * ring / 4 * std::sin(Radians(45));
    const std::string figure = FormatDecimals(topDbi - kRangeDb + 10 * ring, 0) + " dBi";
    lib->SetFontSize(cr, 6);
    cairo_text_extents_t extents;
    lib->TextExtents(cr, figure.c_str(), &extents);
    Use(cr, kWhite);
    lib->Rectangle(cr, x + extents.x_bearing - 1, y + extents.y_bearing - 1, extents.width + 2,
                   extents.height + 2);
    lib->Fill(cr);
    Use(cr, kBlack);
    Text(cr, x, y, 6, figure);
  }
  Use(cr, kBlack);
  Text(cr, cx, cy - radius - 24, 11, heading, Align::Centre);
  const double peak = ePlane ? curves.pattern.front().ePlaneDbi : curves.pattern.front().hPlaneDbi;
  Text(cr, cx, cy + radius + 24, 8.5,
       "Öffnungswinkel (-3 dB): " + (width.found ? Degrees(width.widthDeg) : "über 180°"),
       Align::Centre);
  Text(cr, cx, cy + radius + 36, 8.5, "vorwärts " + FormatDecimals(peak, 2) + " dBi",
       Align::Centre);
}

struct Box {
  double left, top, width, height;
};

// A curve over the sweep's frequencies, in a frame with ticks, a grid and
// the centre frequency dashed; the y axis covers the values with at least
// `leastSpan`, never goes below `floor` (which gets a tick of its own) nor
// above `ceiling`.
void DrawChart(cairo_t* cr, const Box& box, const YagiCurves& curves,
               double (*value)(const SweepPoint&), double leastSpan, double floor, double ceiling,
               const std::string& label, bool frequencyLabel) {
  double low = INFINITY, high = -INFINITY;
  for (const SweepPoint& p : curves.sweep) {
    low = std::min(low, value(p));
    high = std::max(high, value(p));
  }
  high = std::min(high, ceiling);
  low = std::min(low, high);
  if (high - low < leastSpan) {
    const double middle = (high + low) / 2;
    low = middle - leastSpan / 2;
    high = middle + leastSpan / 2;
  }
  const double yStep = NiceStep(high - low, 4);
  low = std::max(floor, std::floor(low / yStep + 1e-9) * yStep);
  high = std::min(ceiling, std::ceil(high / yStep - 1e-9) * yStep);
  if (high <= low) high = low + yStep;
  const double fLow = curves.sweep.front().frequencyMhz, fHigh = curves.sweep.back().frequencyMhz;
  const double xStep = NiceStep(fHigh - fLow, 5);
  const auto xOf = [&](double f) { return box.left + box.width * (f - fLow) / (fHigh - fLow); };
  const auto yOf = [&](double v) { return box.top + box.height * (high - v) / (high - low); };
  const double bottom = box.top + box.height;
  // The grid, ticks and their figures.
  const int xDecimals = DecimalsOf(xStep), yDecimals = DecimalsOf(yStep);
  for (double f = std::ceil(fLow / xStep - 1e-9) * xStep; f <= fHigh + xStep * 1e-6; f += xStep) {
    Use(cr, kGrid);
    Line(cr, xOf(f), box.top, xOf(f), bottom, 0.4);
    Use(cr, kBlack);
    Line(cr, xOf(f), bottom, xOf(f), bottom + 3, 0.6);
    Text(cr, xOf(f), bottom + 11, 6.5, FormatDecimals(f, xDecimals), Align::Centre);
  }
  std::vector<double> yTicks;
  for (double v = std::ceil(low / yStep - 1e-9) * yStep; v <= high + yStep * 1e-6; v += yStep)
    yTicks.push_back(v);
  if (yTicks.empty() || yTicks.front() - low > yStep * 0.35) yTicks.insert(yTicks.begin(), low);
  for (const double v : yTicks) {
    Use(cr, kGrid);
    Line(cr, box.left, yOf(v), box.left + box.width, yOf(v), 0.4);
    Use(cr, kBlack);
    Line(cr, box.left - 3, yOf(v), box.left, yOf(v), 0.6);
    Text(cr, box.left - 5, yOf(v) + 2.3, 6.5, FormatDecimals(v, yDecimals), Align::Right);
  }
  const double dash = 2;
  lib->SetDash(cr, &dash, 1, 0);
  Line(cr, xOf(curves.centreMhz), box.top, xOf(curves.centreMhz), bottom, 0.6);
  lib->SetDash(cr, nullptr, 0, 0);
  lib->SetLineWidth(cr, 0.8);
  lib->Rectangle(cr, box.left, box.top, box.width, box.height);
  lib->Stroke(cr);
  // The curve, kept within the frame.
  lib->Save(cr);
  lib->Rectangle(cr, box.left, box.top, box.width, box.height);
  lib->Clip(cr);
  Use(cr, kCurve);
  lib->SetLineWidth(cr, 1.3);
  lib->NewPath(cr);
  for (const SweepPoint& p : curves.sweep) lib->LineTo(cr, xOf(p.frequencyMhz), yOf(value(p)));
  lib->Stroke(cr);
  lib->Restore(cr);
  Use(cr, kBlack);
  Text(cr, box.left, box.top - 5, 8.5, label);
  if (frequencyLabel)
    Text(cr, box.left + box.width / 2, bottom + 23, 8, "Frequenz (MHz)", Align::Centre);
}

void DrawSheet(cairo_t* cr, const YagiCurves& curves, const std::string& title) {
  Use(cr, {1, 1, 1});
  lib->Paint(cr);
  lib->SelectFontFace(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  Use(cr, kBlack);
  Text(cr, 32, 38, 14, title);
  const std::vector<std::string> figures = YagiPlotFigures(curves);
  std::string line = figures.front();
  for (std::size_t i = 1; i < figures.size(); ++i) line += (i == 1 ? " " : ", ") + figures[i];
  Text(cr, 32, 54, 8.5, line);
  double peak = -INFINITY;
  for (const PatternPoint& p : curves.pattern) peak = std::max({peak, p.ePlaneDbi, p.hPlaneDbi});
  const double top = std::ceil(peak / 10) * 10;
  DrawPolar(cr, 155, 305, 118, curves, true, top, "E-Ebene (Ebene der Elemente)", kEPlane);
  DrawPolar(cr, 445, 305, 118, curves, false, top, "H-Ebene (quer, mit dem Boom)", kHPlane);
  Text(cr, 32, 570, 7,
       "0° vorwärts (in Boomrichtung); Ringe alle 10 dB; gestrichelt: die -3-dB-Grenzen",
       Align::Left);
  const double left = 605, width = 210, height = 118;
  DrawChart(
      cr, {left, 90, width, height}, curves, [](const SweepPoint& p) { return p.gainDbi; }, 2,
      -INFINITY, INFINITY, "Gewinn (dBi)", false);
  DrawChart(
      cr, {left, 252, width, height}, curves, [](const SweepPoint& p) { return p.frontToBackDb; },
      5, 0, INFINITY, "Vor-Rück-Verhältnis (dB)", false);
  DrawChart(
      cr, {left, 414, width, height}, curves, [](const SweepPoint& p) { return p.swr; }, 0.5, 1, 10,
      "SWR an 50 Ω", true);
}

}  // namespace

// A step of 1, 2 or 5 times a power of ten that cuts `span` into about
// `parts` parts.
double NiceStep(double span, int parts) {
  const double rough = span / parts;
  const double power = std::pow(10, std::floor(std::log10(rough)));
  for (const double factor : {1.0, 2.0, 5.0})
    if (rough <= factor * power * 1.0001) return factor * power;
  return 10 * power;
}

int DecimalsOf(double step) {
  return step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
}

std::vector<std::string> YagiPlotFigures(const YagiCurves& curves) {
  const SweepPoint& centre = curves.sweep[curves.sweep.size() / 2];
  return {"NEC-2 (nec2c), Freiraum, bei " + FormatDecimals(centre.frequencyMhz, 3) + " MHz:",
          "Gewinn " + FormatDecimals(centre.gainDbi, 2) + " dBi",
          "Vor-Rück-Verhältnis " + FormatDecimals(centre.frontToBackDb, 2) + " dB",
          "F/R " + FormatDecimals(centre.frontToRearDb, 2) + " dB",
          "Z = " + FormatDecimals(centre.resistance, 1) +
              (FormatDecimals(centre.reactance, 1)[0] == '-' ? " - j" : " + j") +
              FormatDecimals(std::abs(centre.reactance), 1) + " Ω",
          "SWR " + FormatDecimals(centre.swr, 2)};
}

std::optional<PlotFormat> PlotFormatOf(const std::string& path) {
  if (HasSuffix(path, ".png")) return PlotFormat::Png;
  if (HasSuffix(path, ".svg")) return PlotFormat::Svg;
  if (HasSuffix(path, ".pdf")) return PlotFormat::Pdf;
  return std::nullopt;
}

std::optional<std::string> DrawYagiPlot(const YagiCurves& curves, const std::string& title,
                                        PlotFormat format) {
  lib = Cairo();
  if (!lib || curves.sweep.empty() || curves.pattern.empty()) return std::nullopt;
  std::string bytes;
  cairo_surface_t* surface = nullptr;
  if (format == PlotFormat::Png) {
    surface = lib->ImageSurfaceCreate(CAIRO_FORMAT_RGB24,
                                      static_cast<int>(kSheetWidth * kPngPixelsPerPoint),
                                      static_cast<int>(kSheetHeight * kPngPixelsPerPoint));
  } else if (format == PlotFormat::Svg) {
    surface = lib->SvgSurfaceCreateForStream(AppendBytes, &bytes, kSheetWidth, kSheetHeight);
  } else {
    surface = lib->PdfSurfaceCreateForStream(AppendBytes, &bytes, kSheetWidth, kSheetHeight);
    // A fixed creation date instead of the clock's: the same design, the
    // same file.
    lib->PdfSurfaceSetMetadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, "1970-01-01T00:00:00Z");
    lib->PdfSurfaceSetMetadata(surface, CAIRO_PDF_METADATA_CREATOR, "antcalc");
    lib->PdfSurfaceSetMetadata(surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
  }
  cairo_t* cr = lib->Create(surface);
  if (format == PlotFormat::Png) lib->Scale(cr, kPngPixelsPerPoint, kPngPixelsPerPoint);
  DrawSheet(cr, curves, title);
  if (format != PlotFormat::Png) lib->ShowPage(cr);
  if (format == PlotFormat::Png &&
      lib->SurfaceWriteToPngStream(surface, AppendBytes, &bytes) != CAIRO_STATUS_SUCCESS)
    bytes.clear();
  if (!FinishDrawing(*lib, cr, surface) || bytes.empty()) return std::nullopt;
  return bytes;
}

double YagiPlotAspect() {
  return kSheetWidth / kSheetHeight;
}

SheetPalette YagiPlotPalette() {
  SheetPalette palette;
  const auto add = [&](Colour c) {
    palette.colors[static_cast<std::size_t>(palette.used++)] = {
        static_cast<std::uint8_t>(std::lround(c.r * 255)),
        static_cast<std::uint8_t>(std::lround(c.g * 255)),
        static_cast<std::uint8_t>(std::lround(c.b * 255))};
  };
  const auto blend = [](Colour c, double part) {
    return Colour{1 - part * (1 - c.r), 1 - part * (1 - c.g), 1 - part * (1 - c.b)};
  };
  add({1, 1, 1});
  add(kBlack);
  add(kGrid);
  for (const double part : {0.25, 0.5, 0.75}) add(blend(kBlack, part));
  for (const Colour c : {kEPlane, kHPlane, kCurve}) {
    add(c);
    add(blend(c, 0.4));
    add(blend(c, 0.7));
  }
  return palette;
}

std::optional<RgbImage> DrawYagiPlotRaster(const YagiCurves& curves, const std::string& title,
                                           int width, int height) {
  lib = Cairo();
  if (!lib || curves.sweep.empty() || curves.pattern.empty() || width <= 0 || height <= 0)
    return std::nullopt;
  cairo_surface_t* surface = lib->ImageSurfaceCreate(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = lib->Create(surface);
  // White beyond the sheet where the raster has another shape.
  lib->SetSourceRgb(cr, 1, 1, 1);
  lib->Paint(cr);
  const double scale = std::min(width / kSheetWidth, height / kSheetHeight);
  lib->Scale(cr, scale, scale);
  lib->Rectangle(cr, 0, 0, kSheetWidth, kSheetHeight);
  lib->Clip(cr);
  RgbImage image;
  DrawSheet(cr, curves, title);
  lib->SurfaceFlush(surface);
  const unsigned char* data = lib->ImageSurfaceGetData(surface);
  const int stride = lib->ImageSurfaceGetStride(surface);
  if (data != nullptr) {
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // RGB24 keeps a pixel in a native 32-bit word: 0x00RRGGBB.
    for (int y = 0; y < height; ++y) {
      const auto* row =
          reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
      for (int x = 0; x < width; ++x) {
        const std::uint32_t p = row[x];
        image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(x)] = {static_cast<std::uint8_t>(p >> 16),
                                                     static_cast<std::uint8_t>(p >> 8),
                                                     static_cast<std::uint8_t>(p)};
      }
    }
  }
  if (!FinishDrawing(*lib, cr, surface) || data == nullptr) return std::nullopt;
  return image;
}

}  // namespace antcalc
