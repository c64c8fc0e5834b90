#include "cli/yagi_plot_cells.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "print/yagi_plot_sheet.h"
#include "text/number_text.h"
#include "text/transliteration.h"
#include "text/utf8.h"

namespace antcalc {

namespace {

// Wider or higher terminals get the sheet at this size; smaller ones get it
// laid out at the smallest size, cut at the window's edge.
constexpr int kLargestColumns = 160, kLargestRows = 60;
constexpr int kSmallestColumns = 60, kSmallestRows = 16;

// The PC colours of the sheet's parts, chosen so that each stands out from
// the ground and the curves from the grid at every colour count: on white
// the grid is every other dot in dark grey (light grey hardly shows); with
// 8 colours the white ground is light grey (SGR 47), so the grid is cyan
// and the sweep's curve magenta instead of greys and a pale green.
struct SheetColors {
  std::uint8_t ground, text, grid, frame, ePlane, hPlane, curve;
  DotPattern gridDots;
};

SheetColors ColorsFor(int colorCount) {
  if (colorCount >= 16) return {15, 0, 8, 0, 1, 4, 2, {1, 1}};
  if (colorCount >= 8) return {7, 0, 3, 0, 1, 4, 5, {1, 1}};
  // Monochrome: curves bold and solid, the grid sparse dots.
  return {0, 7, 7, 7, 15, 15, 15, {1, 3}};
}

// Which line keeps a cell where several pass.
enum Rank { kGridRank = 1, kFrameRank = 2, kEdgeRank = 3, kCurveRank = 4 };

struct Sheet {
  CellCanvas canvas;
  SheetColors colors;
  bool utf8;
};

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// A text as the locale's characters show it.
std::string Spelled(const Sheet& sheet, const std::string& text) {
  if (sheet.utf8) return text;
  return TransliterateToAscii(ReplaceAll(ReplaceAll(text, "Ω", "Ohm"), "°", " Grad"));
}

bool Put(Sheet& sheet, int column, int row, const std::string& text) {
  return PlaceCellText(sheet.canvas, column, row, text, sheet.colors.text);
}

// The first of `texts` that fits centred on `middle` within [left, right).
void PutCentred(Sheet& sheet, double middle, int left, int right, int row,
                const std::vector<std::string>& texts) {
  for (const std::string& given : texts) {
    const std::string text = Spelled(sheet, given);
    const int width = CellWidth(text);
    if (width > right - left - 1) continue;
    const int column =
        std::clamp(static_cast<int>(std::lround(middle - width / 2.0)), left, right - width);
    if (Put(sheet, column, row, text)) return;
  }
}

// `text` cut after each `separator` (which stays with the part before it).
std::vector<std::string> SplitAfter(const std::string& text, const std::string& separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string::npos;
       at = text.find(separator, start)) {
    pieces.push_back(text.substr(start, at + separator.size() - 1 - start));
    start = at + separator.size();
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

// The bytes of the first `characters` characters of `text`.
std::size_t Utf8Prefix(const std::string& text, int characters) {
  std::size_t at = 0;
  for (int i = 0; i < characters && at < text.size(); ++i) {
    const Utf8Char c = ReadUtf8Char(std::string_view(text).substr(at));
    at += c.status == Utf8Status::Complete ? c.length : 1;
  }
  return at;
}

// The pieces as lines of at most `width` cells, a space between two on one
// line; a piece wider than a line is broken between its words, a word wider
// than a line into parts.
std::vector<std::string> Wrap(const std::vector<std::string>& pieces, int width) {
  std::vector<std::string> lines;
  std::string line;
  const auto add = [&](const std::string& piece) {
    if (line.empty()) {
      line = piece;
    } else if (CellWidth(line) + 1 + CellWidth(piece) <= width) {
      line += " " + piece;
    } else {
      lines.push_back(line);
      line = piece;
    }
  };
  for (const std::string& piece : pieces) {
    if (CellWidth(piece) <= width) {
      add(piece);
      continue;
    }
    for (std::string word : SplitAfter(piece, " ")) {
      while (CellWidth(word) > width) {
        const std::size_t cut = Utf8Prefix(word, width);
        add(word.substr(0, cut));
        word.erase(0, cut);
      }
      add(word);
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

double Radians(double degrees) {
  return degrees * M_PI / 180;
}

// A circle of dots around (cx, cy), every `pattern` dot along it.
void DotCircle(CellCanvas& canvas, double cx, double cy, double radius, std::uint8_t color,
               int rank, DotPattern pattern) {
  const int steps = std::max(24, static_cast<int>(std::ceil(2 * M_PI * radius)));
  const int period = std::max(1, pattern.on + pattern.off);
  for (int step = 0; step < steps; ++step) {
    if (step % period >= pattern.on) continue;
    const double a = 2 * M_PI * step / steps;
    SetDot(canvas, static_cast<int>(std::lround(cx + radius * std::cos(a))),
           static_cast<int>(std::lround(cy - radius * std::sin(a))), color, rank);
  }
}

struct Place {
  int left = 0, width = 0, top = 0, height = 0;  // in cells
};

// Rows a polar diagram needs besides its circle: the heading, a row of
// spoke figures above and below, the beam width and the forward gain.
constexpr int kPolarTextRows = 5;
// Columns beside the circle for the spoke figures ("180°").
constexpr int kPolarMargin = 4;

// The largest circle's radius in dots for a polar diagram in `place`.
int PolarRadius(const CellCanvas& canvas, int width, int height) {
  const int across = (width - 2 * kPolarMargin) * canvas.dotsAcross / 2;
  const int down = (height - kPolarTextRows) * canvas.dotsDown / 2;
  return std::max(0, std::min(across, down) - 1);
}

void DrawPolar(Sheet& sheet, const Place& place, const YagiCurves& curves, bool ePlane,
               double topDbi, const std::string& heading, std::uint8_t color) {
  CellCanvas& canvas = sheet.canvas;
  const SheetColors& colors = sheet.colors;
  const int across = canvas.dotsAcross, down = canvas.dotsDown;
  const double radius = PolarRadius(canvas, place.width, place.height);
  if (radius < 4) return;
  const double cx = (place.left + place.width / 2.0) * across;
  const double cy = (place.top + 2 + (place.height - kPolarTextRows) / 2.0) * down;
  const int right = place.left + place.width;
  PutCentred(sheet, cx / across, place.left, right, place.top,
             {heading, heading.substr(0, heading.find(" ("))});
  const BeamWidth width = HalfPowerBeamWidth(curves.pattern, ePlane);
  const std::string degrees =
      width.found ? FormatDecimals(width.widthDeg, width.widthDeg < 10 ? 1 : 0) + "°" : "über 180°";
  const int below = static_cast<int>(std::floor((cy + radius) / down)) + 2;
  PutCentred(sheet, cx / across, place.left, right, below,
             {"Öffnungswinkel (-3 dB): " + degrees, "-3 dB: " + degrees});
  const double peak = ePlane ? curves.pattern.front().ePlaneDbi : curves.pattern.front().hPlaneDbi;
  PutCentred(sheet, cx / across, place.left, right, below + 1,
             {"vorwärts " + FormatDecimals(peak, 2) + " dBi", FormatDecimals(peak, 2) + " dBi"});
  // The spokes' figures just outside the circle, a figure left out where it
  // would touch another text.
  for (int spoke = 0; spoke < 360; spoke += 30) {
    const double a = Radians(spoke);
    const double x = cx + (radius + across) * std::cos(a);
    const double y = cy - (radius + down) * std::sin(a);
    const std::string text = std::to_string(spoke) + (sheet.utf8 ? "°" : "");
    const int w = CellWidth(text);
    const int column = static_cast<int>(std::floor(x / across));
    const int start = std::cos(a) > 0.3    ? column
                      : std::cos(a) < -0.3 ? column - w + 1
                                           : column - w / 2;
    Put(sheet, start, static_cast<int>(std::floor(y / down)), text);
  }
  // The rings' figures between the spokes of 30° and 60°.
  constexpr double kRangeDb = 40;
  for (int ring = 1; ring <= 4; ++ring) {
    const double r = radius * ring / 4;
    const int column = static_cast<int>(std::ceil((cx + r * std::cos(Radians(45))) / across));
    const int row = static_cast<int>(std::floor((cy - r * std::sin(Radians(45))) / down));
    const std::string figure = FormatDecimals(topDbi - kRangeDb + 10 * ring, 0);
    if (!Put(sheet, column, row, figure + " dBi")) Put(sheet, column, row, figure);
  }
  // Rings every 10 dB and spokes every 30°, the outer ring whole.
  for (int ring = 1; ring <= 4; ++ring)
    DotCircle(canvas, cx, cy, radius * ring / 4, colors.grid, kGridRank,
              ring == 4 ? DotPattern{} : colors.gridDots);
  for (int spoke = 0; spoke < 360; spoke += 30) {
    const double a = Radians(spoke);
    DrawDotLine(canvas, cx, cy, cx + radius * std::cos(a), cy - radius * std::sin(a), colors.grid,
                kGridRank, colors.gridDots);
  }
  if (width.found)
    for (const double edge : {width.lowDeg, width.highDeg}) {
      const double a = Radians(edge);
      DrawDotLine(canvas, cx, cy, cx + radius * std::cos(a), cy - radius * std::sin(a), color,
                  kEdgeRank, {2, 2});
    }
  const auto along = [&](double dbi) {
    return radius * std::clamp((dbi - (topDbi - kRangeDb)) / kRangeDb, 0.0, 1.0);
  };
  for (std::size_t i = 0; i < curves.pattern.size(); ++i) {
    const PatternPoint& p = curves.pattern[i];
    const PatternPoint& q = curves.pattern[(i + 1) % curves.pattern.size()];
    const double rp = along(ePlane ? p.ePlaneDbi : p.hPlaneDbi), ap = Radians(p.angleDeg);
    const double rq = along(ePlane ? q.ePlaneDbi : q.hPlaneDbi), aq = Radians(q.angleDeg);
    DrawDotLine(canvas, cx + rp * std::cos(ap), cy - rp * std::sin(ap), cx + rq * std::cos(aq),
                cy - rq * std::sin(aq), color, kCurveRank);
  }
}

struct Chart {
  double (*value)(const SweepPoint&);
  double leastSpan, floor, ceiling;
  std::vector<std::string> labels;  // the first that fits
};

// Columns left of a chart's frame for its figures.
constexpr int kTickColumns = 6;

// A curve over the sweep in a frame of `frameRows` rows below its label
// row, with the frequencies' figures below it where `frequencies`; the y
// axis as the sheet's chart has it.
void DrawChart(Sheet& sheet, const Place& place, int frameRows, bool frequencies,
               const YagiCurves& curves, const Chart& chart) {
  CellCanvas& canvas = sheet.canvas;
  const SheetColors& colors = sheet.colors;
  const int across = canvas.dotsAcross, down = canvas.dotsDown;
  const int frameLeft = place.left + kTickColumns, frameRight = place.left + place.width;
  const int frameTop = place.top + 1;
  if (frameRows < 2 || frameRight - frameLeft < 8) return;
  for (const std::string& label : chart.labels)
    if (CellWidth(Spelled(sheet, label)) <= place.width &&
        Put(sheet, place.left, place.top, Spelled(sheet, label)))
      break;
  double low = INFINITY, high = -INFINITY;
  for (const SweepPoint& p : curves.sweep) {
    low = std::min(low, chart.value(p));
    high = std::max(high, chart.value(p));
  }
  high = std::min(high, chart.ceiling);
  low = std::min(low, high);
  if (high - low < chart.leastSpan) {
    const double middle = (high + low) / 2;
    low = middle - chart.leastSpan / 2;
    high = middle + chart.leastSpan / 2;
  }
  const double yStep = NiceStep(high - low, std::max(2, frameRows / 2));
  low = std::max(chart.floor, std::floor(low / yStep + 1e-9) * yStep);
  high = std::min(chart.ceiling, std::ceil(high / yStep - 1e-9) * yStep);
  if (high <= low) high = low + yStep;
  const double x0 = frameLeft * across, x1 = frameRight * across - 1;
  const double y0 = frameTop * down, y1 = (frameTop + frameRows) * down - 1;
  const double fLow = curves.sweep.front().frequencyMhz, fHigh = curves.sweep.back().frequencyMhz;
  const auto xOf = [&](double f) { return x0 + (x1 - x0) * (f - fLow) / (fHigh - fLow); };
  const auto yOf = [&](double v) { return y0 + (y1 - y0) * (high - v) / (high - low); };
  std::vector<double> ticks;
  for (double v = std::ceil(low / yStep - 1e-9) * yStep; v <= high + yStep * 1e-6; v += yStep)
    ticks.push_back(v);
  // The floor (SWR 1) gets a figure of its own.
  if (ticks.empty() || ticks.front() - low > yStep * 0.35) ticks.insert(ticks.begin(), low);
  for (const double v : ticks) {
    const std::string figure = FormatDecimals(v, DecimalsOf(yStep));
    const int row = static_cast<int>(std::floor(yOf(v) / down));
    Put(sheet, frameLeft - 1 - CellWidth(figure), row, figure);
    DrawDotLine(canvas, x0, yOf(v), x1, yOf(v), colors.grid, kGridRank, colors.gridDots);
  }
  // The finest step whose figures keep a blank between them.
  double xStep = NiceStep(fHigh - fLow, 2);
  for (int parts = 12; parts > 2; --parts) {
    const double step = NiceStep(fHigh - fLow, parts);
    const int figure = CellWidth(FormatDecimals(fHigh, DecimalsOf(step)));
    if ((frameRight - frameLeft) * step / (fHigh - fLow) >= figure + 1) {
      xStep = step;
      break;
    }
  }
  for (double f = std::ceil(fLow / xStep - 1e-9) * xStep; f <= fHigh + xStep * 1e-6; f += xStep) {
    if (frequencies)
      PutCentred(sheet, xOf(f) / across, place.left, frameRight + 2, frameTop + frameRows,
                 {FormatDecimals(f, DecimalsOf(xStep))});
    DrawDotLine(canvas, xOf(f), y0, xOf(f), y1, colors.grid, kGridRank, colors.gridDots);
  }
  if (frequencies)
    PutCentred(sheet, (frameLeft + frameRight) / 2.0, place.left, frameRight,
               frameTop + frameRows + 1, {"Frequenz (MHz)", "MHz"});
  DrawDotLine(canvas, xOf(curves.centreMhz), y0, xOf(curves.centreMhz), y1, colors.frame,
              kFrameRank, {2, 2});
  DrawDotLine(canvas, x0, y0, x1, y0, colors.frame, kFrameRank);
  DrawDotLine(canvas, x0, y1, x1, y1, colors.frame, kFrameRank);
  DrawDotLine(canvas, x0, y0, x0, y1, colors.frame, kFrameRank);
  DrawDotLine(canvas, x1, y0, x1, y1, colors.frame, kFrameRank);
  for (std::size_t i = 0; i + 1 < curves.sweep.size(); ++i) {
    const SweepPoint& p = curves.sweep[i];
    const SweepPoint& q = curves.sweep[i + 1];
    DrawDotLine(canvas, xOf(p.frequencyMhz), std::clamp(yOf(chart.value(p)), y0, y1),
                xOf(q.frequencyMhz), std::clamp(yOf(chart.value(q)), y0, y1), colors.curve,
                kCurveRank);
  }
}

const Chart kCharts[3] = {
    {[](const SweepPoint& p) { return p.gainDbi; }, 2, -INFINITY, INFINITY, {"Gewinn (dBi)"}},
    {[](const SweepPoint& p) { return p.frontToBackDb; },
     5,
     0,
     INFINITY,
     {"Vor-Rück-Verhältnis (dB)", "V/R (dB)"}},
    {[](const SweepPoint& p) { return p.swr; }, 0.5, 1, 10, {"SWR an 50 Ω", "SWR"}},
};

}  // namespace

CellRows YagiPlotInCells(const YagiCurves& curves, const std::string& title, int columns, int rows,
                         int colorCount, bool braille, bool utf8) {
  if (curves.sweep.empty() || curves.pattern.empty()) return {};
  const int width = std::clamp(columns, kSmallestColumns, kLargestColumns);
  const int height = std::clamp(rows, kSmallestRows, kLargestRows);
  const SheetColors colors = ColorsFor(colorCount);
  Sheet sheet{MakeCellCanvas(width, height, braille, colors.ground), colors, utf8};
  // The title and the figures as rows of text, wrapped between figures.
  int row = 0;
  for (const std::string& line : Wrap(SplitAfter(Spelled(sheet, title), ", "), width))
    Put(sheet, 0, row++, line);
  std::vector<std::string> figures = YagiPlotFigures(curves);
  for (std::size_t i = 1; i + 1 < figures.size(); ++i) figures[i] += ",";
  for (std::string& figure : figures) figure = Spelled(sheet, figure);
  for (const std::string& line : Wrap(figures, width)) Put(sheet, 0, row++, line);
  const std::vector<std::string> notes =
      Wrap(SplitAfter(Spelled(sheet,
                              "0° vorwärts (in Boomrichtung); Ringe alle 10 dB; gestrichelt: "
                              "die -3-dB-Grenzen"),
                      "; "),
           width);
  const int top = row + 1, bottom = height - static_cast<int>(notes.size()) - 1;
  for (std::size_t i = 0; i < notes.size(); ++i)
    Put(sheet, 0, bottom + 1 + static_cast<int>(i), notes[i]);
  const int body = bottom - top;
  // Beside each other, the charts in a column at the right; or, where that
  // gives larger circles, the charts in a row below the circles.
  const int chartWidth = std::clamp(width * 30 / 100, 24, 60);
  const int polarWidth = (width - chartWidth - 1) / 2;
  const int besideRadius = PolarRadius(sheet.canvas, polarWidth, body);
  const int chartRows = std::clamp(body * 35 / 100, 8, 16);
  const int belowRadius = PolarRadius(sheet.canvas, width / 2, body - chartRows - 1);
  const bool chartsBelow = belowRadius > besideRadius && (width - 2) / 3 >= 24;
  double peak = -INFINITY;
  for (const PatternPoint& p : curves.pattern) peak = std::max({peak, p.ePlaneDbi, p.hPlaneDbi});
  const double topDbi = std::ceil(peak / 10) * 10;
  if (chartsBelow) {
    const int chartTop = bottom - chartRows, each = (width - 2) / 3;
    for (int i = 0; i < 3; ++i)
      DrawChart(sheet, {i * (each + 1), each, chartTop, chartRows}, chartRows - 3, true, curves,
                kCharts[i]);
    const Place left{0, width / 2, top, body - chartRows - 1};
    DrawPolar(sheet, left, curves, true, topDbi, "E-Ebene (Ebene der Elemente)", colors.ePlane);
    DrawPolar(sheet, {width / 2, width / 2, top, left.height}, curves, false, topDbi,
              "H-Ebene (quer, mit dem Boom)", colors.hPlane);
  } else {
    const int frameRows = (body - 2) / 3 - 1, left = width - chartWidth;
    for (int i = 0; i < 3; ++i)
      DrawChart(sheet, {left, chartWidth, top + i * (frameRows + 1), frameRows + 1}, frameRows,
                i == 2, curves, kCharts[i]);
    DrawPolar(sheet, {0, polarWidth, top, body}, curves, true, topDbi,
              "E-Ebene (Ebene der Elemente)", colors.ePlane);
    DrawPolar(sheet, {polarWidth, polarWidth, top, body}, curves, false, topDbi,
              "H-Ebene (quer, mit dem Boom)", colors.hPlane);
  }
  return CanvasCells(sheet.canvas);
}

}  // namespace antcalc
