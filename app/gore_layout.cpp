#include "app/gore_layout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "app/template_pages.h"
#include "text/number_text.h"

namespace antcalc {

namespace {

// Beyond this many sheets nobody prints a template: not worth looking at.
constexpr long long kMostTiles = 10000;
// A segment whose bounding box needs more pages than this needs more than a
// template may have however it lies: it is not worth searching for a place.
constexpr long long kMostSearchedTiles = 4 * static_cast<long long>(kMostTemplatePages);
// The shifts of the segment against the pages tried, in cm, and how many of
// the most promising places are laid out in full.
constexpr double kShiftStep = 0.5;
constexpr int kMostArrangements = 300;

// Texts, in pt; the widths in cm the title block's lines are wrapped at,
// widest first, for a block that fits beside a narrow tip.
constexpr double kTitleSize = 11, kLineSize = 9, kNoteSize = 8, kFigureSize = 7;
constexpr double kTitleWidths[] = {1000, 9.5, 7};
// The page map's cells at most this wide, the map at most this high, in cm.
constexpr double kMostMapCell = 0.8, kMostMapHeight = 5;

double Em(double sizePt) {
  return sizePt / kPointsPerCm;
}

struct Line {
  std::string text;
  double sizePt;
};

// A line takes 1.25 em, its baseline 0.95 em below its top.
double LinesHeight(const std::vector<Line>& lines) {
  double height = 0;
  for (const Line& line : lines) height += 1.25 * Em(line.sizePt);
  return height;
}

double LinesWidth(const std::vector<Line>& lines) {
  double width = 0;
  for (const Line& line : lines) width = std::max(width, TextWidth(line.text, line.sizePt));
  return width;
}

// The lines set left-aligned in a box whose top left corner is (x, y).
void SetLines(const std::vector<Line>& lines, double x, double y,
              std::vector<TemplateText>& texts) {
  for (const Line& line : lines) {
    texts.push_back({x, y + 0.95 * Em(line.sizePt), line.sizePt, line.text});
    y += 1.25 * Em(line.sizePt);
  }
}

// Each line broken at its spaces where it is wider than `width`.
std::vector<Line> Wrapped(const std::vector<Line>& lines, double width) {
  std::vector<Line> wrapped;
  for (const Line& line : lines) {
    std::string current;
    std::size_t start = 0;
    while (start <= line.text.size()) {
      std::size_t end = line.text.find(' ', start);
      if (end == std::string::npos) end = line.text.size();
      const std::string word = line.text.substr(start, end - start);
      const std::string longer = current.empty() ? word : current + " " + word;
      if (!current.empty() && TextWidth(longer, line.sizePt) > width) {
        wrapped.push_back({current, line.sizePt});
        current = word;
      } else {
        current = longer;
      }
      start = end + 1;
    }
    wrapped.push_back({current, line.sizePt});
  }
  return wrapped;
}

std::string Cm(double value) {
  return FormatDecimals(value, 2) + " cm";
}

Box Grown(const Box& box, double by) {
  return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

std::vector<Line> TitleLines(const ParabolaData& data, const GoreLayout& layout) {
  std::vector<Line> lines = {
      {"Parabolspiegel-Segment, Maßstab 1:1", kTitleSize},
      {"Durchmesser " + FormatDecimals(data.Diameter, 2) + " m, Brennweite " +
           FormatDecimals(data.FocalLength, 3) + " m (f/D " +
           FormatDecimals(data.FocalLength / data.Diameter, 3) + "), " +
           std::to_string(layout.count) + " Segmente",
       kLineSize},
      {"vom Scheitel zum Rand " + Cm(layout.rimArc) + " lang, am Rand " +
           Cm(2 * layout.rimHalfWidth) + " breit",
       kLineSize},
      {"Marken alle 5 cm längs der Mitte: Abstand vom Scheitel: Breite.", kNoteSize},
  };
  if (layout.holeDiameterMm > 0)
    lines.push_back({"Mittelloch " + FormatShortest(layout.holeDiameterMm) +
                         " mm: die Spitze bis " + Cm(layout.holeArc) +
                         " vom Scheitel abgeschnitten.",
                     kNoteSize});
  const double wavelengthCm = 29979.2458 / data.Frequency;
  lines.push_back(
      {"Der flache Rand steht " + FormatDecimals(10 * GoreEdgeErrorCm(data, layout.count), 1) +
           " mm neben der Fläche (λ/16: " + FormatDecimals(10 * wavelengthCm / 16, 1) + " mm, ab " +
           std::to_string(RecommendedGoreCount(data)) + " Segmenten darunter).",
       kNoteSize});
  lines.push_back(
      {std::to_string(layout.count) + " Stück schneiden, mit der Mittellinie auf die Rippen legen.",
       kNoteSize});
  return lines;
}

// Where the segment lies on the sheet: turned about its vertex, then
// shifted.
struct Placement {
  double angle = 0, cosine = 1, sine = 0, dx = 0, dy = 0;

  Point ToSheet(Point p) const {
    return {cosine * p.x - sine * p.y + dx, sine * p.x + cosine * p.y + dy};
  }
  Point ToSegment(Point q) const {
    const double x = q.x - dx, y = q.y - dy;
    return {cosine * x + sine * y, -sine * x + cosine * y};
  }
  // What a box of the segment covers on the sheet.
  Box ToSheet(const Box& box) const {
    Box sheet{1e300, 1e300, -1e300, -1e300};
    for (const Point corner : {Point{box.left, box.top}, Point{box.right, box.top},
                               Point{box.left, box.bottom}, Point{box.right, box.bottom}}) {
      const Point q = ToSheet(corner);
      sheet = {std::min(sheet.left, q.x), std::min(sheet.top, q.y), std::max(sheet.right, q.x),
               std::max(sheet.bottom, q.y)};
    }
    return sheet;
  }
};

Placement Turned(double angle) {
  return {angle, std::cos(angle), std::sin(angle), 0, 0};
}

// The pages as they overlap on the sheet, the first one's top left corner
// at the sheet's origin. A page's core, its middle part up to half the
// overlap from its edges, is where it alone is the page a point goes on.
struct Lattice {
  double width, height;

  double StepX() const { return width - kTileOverlap; }
  double StepY() const { return height - kTileOverlap; }
  int Column(double x) const {
    return static_cast<int>(std::floor((x - kTileOverlap / 2) / StepX()));
  }
  int Row(double y) const { return static_cast<int>(std::floor((y - kTileOverlap / 2) / StepY())); }
  Box Tile(int row, int column) const {
    return {column * StepX(), row * StepY(), column * StepX() + width, row * StepY() + height};
  }
};

using Cell = std::pair<int, int>;  // row, column

// The pages whose cores hold the points, sorted (row by row).
std::vector<Cell> CellsOf(const std::vector<Point>& points, const Placement& at,
                          const Lattice& lattice) {
  std::vector<Cell> cells;
  for (const Point& p : points) {
    const Point q = at.ToSheet(p);
    const Cell cell{lattice.Row(q.y), lattice.Column(q.x)};
    if (cells.empty() || cells.back() != cell) cells.push_back(cell);
  }
  std::sort(cells.begin(), cells.end());
  cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
  return cells;
}

void AddCell(std::vector<Cell>& cells, Cell cell) {
  const auto at = std::lower_bound(cells.begin(), cells.end(), cell);
  if (at == cells.end() || *at != cell) cells.insert(at, cell);
}

// Whether a printed page holds the box of the sheet, `inset` clear of its
// edges.
bool OnPrinted(const std::vector<Cell>& cells, const Lattice& lattice, const Box& box,
               double inset) {
  const int row = lattice.Row(box.top), column = lattice.Column(box.left);
  for (int r = row - 1; r <= row + 1; ++r)
    for (int c = column - 1; c <= column + 1; ++c) {
      if (!std::binary_search(cells.begin(), cells.end(), Cell{r, c})) continue;
      const Box tile = lattice.Tile(r, c);
      if (Box{tile.left + inset, tile.top + inset, tile.right - inset, tile.bottom - inset}.Holds(
              box))
        return true;
    }
  return false;
}

// The page that holds the box of the sheet whole, if one does.
std::optional<Cell> HoldingCell(const Lattice& lattice, const Box& box) {
  const int row = lattice.Row(box.top), column = lattice.Column(box.left);
  for (int r = row - 1; r <= row + 1; ++r)
    for (int c = column - 1; c <= column + 1; ++c) {
      const Box tile = lattice.Tile(r, c);
      if (Box{tile.left + 0.05, tile.top + 0.05, tile.right - 0.05, tile.bottom - 0.05}.Holds(box))
        return Cell{r, c};
    }
  return std::nullopt;
}

// A text of the segment and the places it may go, best first.
struct Figure {
  std::vector<Line> lines;
  std::vector<Box> places;
};

// The segment as drawn, in its own coordinates, and the points that decide
// which pages it needs.
struct Segment {
  double tip = 0, rim = 0, rimHalfWidth = 0;
  std::vector<double> halfWidths;  // the right edge, from the tip every 0.1 cm
  std::vector<Point> coarse;       // the cut line, a point at least every 5 mm
  std::vector<Point> marks;        // the cut line and the cross lines, every mm
  std::vector<Point> obstacles;    // the cut line and the centre line, every mm
  std::vector<Figure> figures;     // the ticks' and, last, the rim's

  double HalfWidthAt(double y) const {
    const double at = std::clamp((y - tip) / 0.1, 0.0, static_cast<double>(halfWidths.size() - 1));
    const auto i = std::min(static_cast<std::size_t>(at), halfWidths.size() - 1);
    const std::size_t j = std::min(i + 1, halfWidths.size() - 1);
    return halfWidths[i] + (at - static_cast<double>(i)) * (halfWidths[j] - halfWidths[i]);
  }
  bool Inside(Point p) const {
    return p.y >= tip && p.y <= rim && std::fabs(p.x) <= HalfWidthAt(p.y);
  }
};

// The points of the line from a to b, `step` apart at most.
void AddAlong(Point a, Point b, double step, std::vector<Point>& points) {
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  const int steps = std::max(1, static_cast<int>(std::ceil(length / step)));
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    points.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
  }
}

// The places for a tick's figure: inside, beside the centre line below the
// tick line, else above it; else beyond the cut line.
std::vector<Box> TickPlaces(const Segment& segment, const GoreRow& row, double width,
                            double height) {
  const double y = row.arcCm, w = row.halfWidthCm;
  std::vector<Box> places;
  const auto inside = [&](double top) {
    if (top < segment.tip + 0.05 || top + height > segment.rim - 0.05) return;
    if (width + 0.45 > segment.HalfWidthAt(top)) return;
    places.push_back({-0.25 - width, top, -0.25, top + height});
    places.push_back({0.25, top, 0.25 + width, top + height});
  };
  inside(y + 0.1);
  inside(y - 0.1 - height);
  const double below = segment.HalfWidthAt(y + 0.1 + height) + 0.2;
  places.push_back({w + 0.2, y - 0.1 - height, w + 0.2 + width, y - 0.1});
  places.push_back({-w - 0.2 - width, y - 0.1 - height, -w - 0.2, y - 0.1});
  places.push_back({below, y + 0.1, below + width, y + 0.1 + height});
  places.push_back({-below - width, y + 0.1, -below, y + 0.1 + height});
  return places;
}

// The rim's figures: below the rim line beside the centre line, else inside
// above it, else beyond a corner of the rim.
std::vector<Box> RimPlaces(const Segment& segment, double lastTick, double width, double height) {
  const double rim = segment.rim, w = segment.rimHalfWidth;
  std::vector<Box> places;
  for (double shift = 0; shift <= w + width; shift += 0.5) {
    places.push_back({0.3 + shift, rim + 0.3, 0.3 + shift + width, rim + 0.3 + height});
    places.push_back({-0.3 - width - shift, rim + 0.3, -0.3 - shift, rim + 0.3 + height});
  }
  const double top = rim - 0.1 - height;
  if (top > lastTick + 0.1 && width + 0.45 <= segment.HalfWidthAt(top)) {
    places.push_back({-0.25 - width, top, -0.25, rim - 0.1});
    places.push_back({0.25, top, 0.25 + width, rim - 0.1});
  }
  places.push_back({w + 0.2, top, w + 0.2 + width, rim - 0.1});
  places.push_back({-w - 0.2 - width, top, -w - 0.2, rim - 0.1});
  return places;
}

// The title block's lines with and without the line on the page map.
struct Title {
  std::vector<Line> plain, withMap;
};

struct BlockSize {
  double width, height, textHeight, cell, cellHeight;
};

BlockSize SizeOf(const Title& title, bool map, int rows, int columns, double aspect) {
  const std::vector<Line>& lines = map ? title.withMap : title.plain;
  BlockSize size{LinesWidth(lines), LinesHeight(lines) + 0.15, 0, 0, 0};
  size.textHeight = size.height;
  if (map) {
    size.cell = std::min(
        {kMostMapCell, std::max(size.width, 6.0) / columns, kMostMapHeight / (rows * aspect)});
    size.cellHeight = size.cell * aspect;
    size.width = std::max(size.width, columns * size.cell);
    size.height += rows * size.cellHeight;
  }
  return size;
}

// The room on a tile for the title block: clear of the tile's overlaps, of
// the cut line, the centre line and the figures, and outside the segment;
// on a raster of 2.5 mm.
class Room {
 public:
  Room(const Segment& segment, const Placement& at, const Box& tile,
       const std::vector<Box>& figures)
      : left_(tile.left + kTileOverlap + 0.1),
        top_(tile.top + kTileOverlap + 0.1),
        nx_(static_cast<int>((tile.right - kTileOverlap - 0.1 - left_) / kRaster)),
        ny_(static_cast<int>((tile.bottom - kTileOverlap - 0.1 - top_) / kRaster)),
        sums_(static_cast<std::size_t>(nx_ + 1) * static_cast<std::size_t>(ny_ + 1)) {
    std::vector<int> blocked(static_cast<std::size_t>(nx_) * static_cast<std::size_t>(ny_));
    const auto block = [&](const Box& box) {
      const int i0 = std::max(0, static_cast<int>(std::floor((box.left - left_) / kRaster)));
      const int i1 = std::min(nx_ - 1, static_cast<int>(std::floor((box.right - left_) / kRaster)));
      const int j0 = std::max(0, static_cast<int>(std::floor((box.top - top_) / kRaster)));
      const int j1 = std::min(ny_ - 1, static_cast<int>(std::floor((box.bottom - top_) / kRaster)));
      for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i) blocked[static_cast<std::size_t>(j * nx_ + i)] = 1;
    };
    constexpr double kClearance = 0.5;
    for (const Point& p : segment.obstacles) {
      const Point q = at.ToSheet(p);
      if (q.x < tile.left || q.x > tile.right || q.y < tile.top || q.y > tile.bottom) continue;
      block({q.x - kClearance, q.y - kClearance, q.x + kClearance, q.y + kClearance});
    }
    for (const Box& figure : figures) block(Grown(at.ToSheet(figure), 0.2));
    for (int j = 0; j < ny_; ++j)
      for (int i = 0; i < nx_; ++i)
        if (segment.Inside(at.ToSegment({left_ + (i + 0.5) * kRaster, top_ + (j + 0.5) * kRaster})))
          blocked[static_cast<std::size_t>(j * nx_ + i)] = 1;
    // Sums over the rectangles from the raster's corner, to test a place at
    // once.
    for (int j = 0; j < ny_; ++j)
      for (int i = 0; i < nx_; ++i)
        Sum(i + 1, j + 1) = blocked[static_cast<std::size_t>(j * nx_ + i)] + Sum(i, j + 1) +
                            Sum(i + 1, j) - Sum(i, j);
  }

  // The first free place for a box of width x height from the top left.
  std::optional<Box> PlaceFor(double width, double height) {
    const int bw = static_cast<int>(std::ceil(width / kRaster - 1e-9));
    const int bh = static_cast<int>(std::ceil(height / kRaster - 1e-9));
    for (int j = 0; j + bh <= ny_; ++j)
      for (int i = 0; i + bw <= nx_; ++i)
        if (Sum(i + bw, j + bh) - Sum(i, j + bh) - Sum(i + bw, j) + Sum(i, j) == 0)
          return Box{left_ + i * kRaster, top_ + j * kRaster, left_ + i * kRaster + width,
                     top_ + j * kRaster + height};
    return std::nullopt;
  }

 private:
  static constexpr double kRaster = 0.25;
  int& Sum(int i, int j) { return sums_[static_cast<std::size_t>(j * (nx_ + 1) + i)]; }

  double left_, top_;
  int nx_, ny_;
  std::vector<int> sums_;
};

// The segment in one place on the pages, with its figures and title block.
struct Arrangement {
  Placement at;
  std::vector<Cell> cells;
  std::vector<Box> figures;  // one per figure of the segment
  Box block{};
  BlockSize size{};
  std::size_t title = 0;  // which of the title's wrappings
  bool map = false;
};

// Each figure on the first place a printed page holds whole, clear of the
// figures before it; else on the first place a page holds, printing it. Then the
// title block on the first page, else on a page of its own above it.
Arrangement Arrange(const Segment& segment, const std::vector<Title>& titles, const Placement& at,
                    const Lattice& lattice) {
  Arrangement arrangement{at, CellsOf(segment.marks, at, lattice), {}, {}, {}, false};
  std::vector<Cell>& cells = arrangement.cells;
  for (const Figure& figure : segment.figures) {
    std::optional<Box> chosen;
    for (const Box& place : figure.places) {
      const bool clear = std::none_of(arrangement.figures.begin(), arrangement.figures.end(),
                                      [&](const Box& b) { return Grown(b, 0.1).Meets(place); });
      if (!clear) continue;
      const Box sheet = at.ToSheet(place);
      if (OnPrinted(cells, lattice, sheet, kTileOverlap) ||
          OnPrinted(cells, lattice, sheet, 0.05)) {
        chosen = place;
        break;
      }
    }
    if (!chosen) {
      for (const Box& place : figure.places)
        if (const std::optional<Cell> cell = HoldingCell(lattice, at.ToSheet(place))) {
          chosen = place;
          AddCell(cells, *cell);
          break;
        }
    }
    if (!chosen) {
      chosen = figure.places.front();
      const Box sheet = at.ToSheet(*chosen);
      AddCell(cells, {lattice.Row(sheet.top), lattice.Column(sheet.left)});
    }
    arrangement.figures.push_back(*chosen);
  }
  const auto bounds = [&] {
    int top = cells.front().first, bottom = top, left = cells.front().second, right = left;
    for (const Cell& cell : cells) {
      bottom = std::max(bottom, cell.first);
      left = std::min(left, cell.second);
      right = std::max(right, cell.second);
    }
    return std::pair{bottom - top + 1, right - left + 1};
  };
  const double aspect = lattice.height / lattice.width;
  arrangement.map = cells.size() > 1;
  auto [rows, columns] = bounds();
  const Cell first = cells.front();
  Room room(segment, at, lattice.Tile(first.first, first.second), arrangement.figures);
  for (std::size_t i = 0; i < titles.size(); ++i) {
    arrangement.size = SizeOf(titles[i], arrangement.map, rows, columns, aspect);
    if (const std::optional<Box> place =
            room.PlaceFor(arrangement.size.width, arrangement.size.height)) {
      arrangement.block = *place;
      arrangement.title = i;
      return arrangement;
    }
  }
  arrangement.map = true;
  arrangement.title = 0;
  arrangement.size = SizeOf(titles[0], true, rows + 1, columns, aspect);
  AddCell(cells, {first.first - 1, first.second});
  const Box tile = lattice.Tile(first.first - 1, first.second);
  const double left = tile.left + kTileOverlap + 0.1, top = tile.top + kTileOverlap + 0.1;
  arrangement.block = {left, top, left + arrangement.size.width, top + arrangement.size.height};
  return arrangement;
}

struct Candidate {
  std::size_t pages;
  int order;
  Placement at;
};

// The arrangement with the fewest pages of the segment turned to lie tip
// up, along an edge, across the pages or tip down, and shifted in steps
// across one page: the cut line's pages counted coarsely for each, the most
// promising arranged in full.
Arrangement FewestPages(const Segment& segment, const std::vector<Title>& titles,
                        const Lattice& lattice, double taper) {
  const std::vector<double> angles = {0,
                                      taper,
                                      -taper,
                                      M_PI / 2,
                                      M_PI / 2 - taper,
                                      M_PI / 2 + taper,
                                      -M_PI / 2,
                                      -M_PI / 2 + taper,
                                      -M_PI / 2 - taper,
                                      M_PI,
                                      M_PI - taper,
                                      M_PI + taper};
  const int shiftsX = static_cast<int>(std::ceil(lattice.StepX() / kShiftStep));
  const int shiftsY = static_cast<int>(std::ceil(lattice.StepY() / kShiftStep));
  std::vector<Candidate> candidates;
  for (const double angle : angles) {
    const Placement turned = Turned(angle);
    // Each point's column for each shift across, its row for each shift
    // down: a shifted place's pages are then these pairs.
    const std::size_t n = segment.coarse.size();
    std::vector<int> columns(n * static_cast<std::size_t>(shiftsX));
    std::vector<int> rows(n * static_cast<std::size_t>(shiftsY));
    for (std::size_t k = 0; k < n; ++k) {
      const Point q = turned.ToSheet(segment.coarse[k]);
      for (int ix = 0; ix < shiftsX; ++ix)
        columns[static_cast<std::size_t>(ix) * n + k] = lattice.Column(q.x + ix * kShiftStep);
      for (int iy = 0; iy < shiftsY; ++iy)
        rows[static_cast<std::size_t>(iy) * n + k] = lattice.Row(q.y + iy * kShiftStep);
    }
    std::vector<Cell> cells;
    for (int iy = 0; iy < shiftsY; ++iy)
      for (int ix = 0; ix < shiftsX; ++ix) {
        cells.clear();
        const int* row = &rows[static_cast<std::size_t>(iy) * n];
        const int* column = &columns[static_cast<std::size_t>(ix) * n];
        for (std::size_t k = 0; k < n; ++k)
          if (cells.empty() || cells.back() != Cell{row[k], column[k]})
            cells.push_back({row[k], column[k]});
        std::sort(cells.begin(), cells.end());
        const auto pages =
            static_cast<std::size_t>(std::unique(cells.begin(), cells.end()) - cells.begin());
        Placement at = turned;
        at.dx = ix * kShiftStep;
        at.dy = iy * kShiftStep;
        candidates.push_back({pages, static_cast<int>(candidates.size()), at});
      }
  }
  std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    return a.pages != b.pages ? a.pages < b.pages : a.order < b.order;
  });
  std::optional<Arrangement> best;
  int bestOrder = 0;
  for (std::size_t i = 0; i < candidates.size() && i < kMostArrangements; ++i) {
    const Candidate& candidate = candidates[i];
    if (best && candidate.pages >= best->cells.size()) break;
    Arrangement arrangement = Arrange(segment, titles, candidate.at, lattice);
    const std::size_t pages = arrangement.cells.size();
    if (!best || pages < best->cells.size() ||
        (pages == best->cells.size() && candidate.order < bestOrder)) {
      best = std::move(arrangement);
      bestOrder = candidate.order;
    }
  }
  return *best;
}

}  // namespace

Box GoreTileBox(const GoreLayout& layout, int row, int column) {
  const double left = layout.extent.left + column * (layout.tileWidth - kTileOverlap);
  const double top = layout.extent.top + row * (layout.tileHeight - kTileOverlap);
  return {left, top, left + layout.tileWidth, top + layout.tileHeight};
}

Point SheetPoint(const GoreLayout& layout, Point point) {
  Placement at = Turned(layout.angle);
  at.dx = layout.shiftX;
  at.dy = layout.shiftY;
  return at.ToSheet(point);
}

Box GoreTextBox(const TemplateText& text) {
  return {text.x, text.y - 0.95 * Em(text.sizePt), text.x + TextWidth(text.text, text.sizePt),
          text.y + 0.3 * Em(text.sizePt)};
}

GoreLayout LayOutGoreTemplate(const ParabolaData& data, const GoreRequest& request,
                              std::optional<Paper> paper) {
  const int count = request.count;
  const double holeDiameterMm = request.holeDiameterMm;
  GoreLayout layout{};
  layout.count = count;
  const double focal = data.FocalLengthCm;
  const auto halfWidthAt = [&](double arc) { return M_PI * RadiusAtArc(arc, focal) / count; };
  layout.rimArc = ArcLengthAt(data.RadiusCm, focal);
  layout.rimHalfWidth = M_PI * data.RadiusCm / count;
  if (holeDiameterMm > 0) {
    layout.holeDiameterMm = holeDiameterMm;
    layout.holeArc = ArcLengthAt(holeDiameterMm / 20, focal);
    layout.holeHalfWidth = M_PI * (holeDiameterMm / 20) / count;
  }
  const double tip = layout.holeArc, rim = layout.rimArc;

  // The right edge a millimetre at a time, the left one its mirror.
  std::vector<Point> right;
  for (double y = tip;;) {
    right.push_back({halfWidthAt(y), y});
    if (y >= rim) break;
    y = std::min(rim, y + 0.1);
  }
  right.back().x = layout.rimHalfWidth;
  layout.outline = right;
  for (auto point = right.rbegin(); point != right.rend(); ++point)
    layout.outline.push_back({-point->x, point->y});
  layout.outline.push_back(right.front());

  for (const GoreRow& row : GoreRows(data, count))
    if (row.arcCm > tip + 1e-9 && row.arcCm < rim - 1e-9) layout.ticks.push_back(row);

  Segment segment;
  segment.tip = tip;
  segment.rim = rim;
  segment.rimHalfWidth = layout.rimHalfWidth;
  for (const Point& p : right) segment.halfWidths.push_back(p.x);
  for (std::size_t i = 0; i + 1 < layout.outline.size(); ++i) {
    AddAlong(layout.outline[i], layout.outline[i + 1], 0.1, segment.marks);
    AddAlong(layout.outline[i], layout.outline[i + 1], 0.1, segment.obstacles);
    if (layout.outline[i].y == layout.outline[i + 1].y)  // across the rim or the hole
      AddAlong(layout.outline[i], layout.outline[i + 1], 0.5, segment.coarse);
    else if (i % 5 == 0)
      segment.coarse.push_back(layout.outline[i]);
  }
  for (const GoreRow& row : layout.ticks)
    AddAlong({-row.halfWidthCm, row.arcCm}, {row.halfWidthCm, row.arcCm}, 0.1, segment.marks);
  AddAlong({0, tip - 1}, {0, rim + 1}, 0.1, segment.obstacles);
  for (const GoreRow& row : layout.ticks) {
    Figure figure{{{FormatDecimals(row.arcCm, 0) + " cm: " + Cm(2 * row.halfWidthCm), kFigureSize}},
                  {}};
    figure.places = TickPlaces(segment, row, LinesWidth(figure.lines), LinesHeight(figure.lines));
    segment.figures.push_back(figure);
  }
  {
    Figure figure{{{"Rand: " + Cm(rim) + " vom Scheitel, " + Cm(2 * layout.rimHalfWidth) + " breit",
                    kNoteSize}},
                  {}};
    figure.places = RimPlaces(segment, layout.ticks.empty() ? tip : layout.ticks.back().arcCm,
                              LinesWidth(figure.lines), LinesHeight(figure.lines));
    segment.figures.push_back(figure);
  }
  // The title block as it stands, else wrapped narrower to fit beside the
  // tip.
  std::vector<Line> withMap = TitleLines(data, layout);
  withMap.push_back({"Seitenplan: die Seiten an den Passkreuzen überlappend legen", kNoteSize});
  std::vector<Title> titles;
  for (const double width : kTitleWidths)
    titles.push_back({Wrapped(TitleLines(data, layout), width), Wrapped(withMap, width)});
  const Title& title = titles.front();

  TemplateTiling& tiling = layout.tiling;
  if (!paper) {
    // One page, the segment tip up, each figure on its first place, the
    // title block above the tip.
    std::vector<Box> boxes;
    for (const Figure& figure : segment.figures) {
      const Box place = figure.places.front();
      SetLines(figure.lines, place.left, place.top, layout.texts);
      boxes.push_back(place);
    }
    const BlockSize size = SizeOf(title, false, 1, 1, 1);
    layout.titleBlock = {-size.width / 2, tip - 1.5 - size.height, size.width / 2, tip - 1.5};
    SetLines(title.plain, layout.titleBlock.left, layout.titleBlock.top, layout.titleTexts);
    Box e = layout.titleBlock;
    boxes.push_back({-layout.rimHalfWidth, tip - 1, layout.rimHalfWidth, rim + 1});
    for (const Box& box : boxes)
      e = {std::min(e.left, box.left), std::min(e.top, box.top), std::max(e.right, box.right),
           std::max(e.bottom, box.bottom)};
    layout.extent = Grown(e, 1);
    layout.tileWidth = layout.extent.right - layout.extent.left;
    layout.tileHeight = layout.extent.bottom - layout.extent.top;
    tiling.columns = tiling.rows = 1;
    tiling.pages.push_back({0, 0});
    return layout;
  }

  const PageFrame frame = FrameOf(*paper);
  const Lattice lattice{frame.width, frame.height};
  layout.tileWidth = frame.width;
  layout.tileHeight = frame.height;
  // Tip up, as many pages as its bounding box needs at most.
  const auto tilesOver = [](double extent, double step) {
    return static_cast<long long>(std::ceil(extent / step)) + 1;
  };
  const long long bounding = tilesOver(2 * layout.rimHalfWidth, lattice.StepX()) *
                             tilesOver(rim - tip + 2, lattice.StepY());
  if (bounding > kMostTiles) {
    tiling.tooLarge = true;
    return layout;
  }
  const double taper = std::atan2(layout.rimHalfWidth - layout.holeHalfWidth, rim - tip);
  const Arrangement best = bounding > kMostSearchedTiles
                               ? Arrange(segment, titles, Turned(0), lattice)
                               : FewestPages(segment, titles, lattice, taper);

  layout.angle = best.at.angle;
  layout.shiftX = best.at.dx;
  layout.shiftY = best.at.dy;
  layout.textsTurned = best.at.cosine < -1e-9 || (best.at.cosine <= 1e-9 && best.at.sine > 0);
  for (std::size_t i = 0; i < segment.figures.size(); ++i)
    SetLines(segment.figures[i].lines, best.figures[i].left, best.figures[i].top, layout.texts);
  int top = best.cells.front().first, bottom = top, left = best.cells.front().second;
  int rightmost = left;
  for (const Cell& cell : best.cells) {
    bottom = std::max(bottom, cell.first);
    left = std::min(left, cell.second);
    rightmost = std::max(rightmost, cell.second);
  }
  tiling.rows = bottom - top + 1;
  tiling.columns = rightmost - left + 1;
  for (const Cell& cell : best.cells)
    tiling.pages.push_back({cell.first - top, cell.second - left});
  const Box origin = lattice.Tile(top, left);
  layout.extent = {origin.left, origin.top,
                   origin.left + tiling.columns * lattice.StepX() + kTileOverlap,
                   origin.top + tiling.rows * lattice.StepY() + kTileOverlap};
  layout.titleBlock = best.block;
  SetLines(best.map ? titles[best.title].withMap : titles[best.title].plain, best.block.left,
           best.block.top, layout.titleTexts);
  if (best.map) {
    layout.mapLeft = best.block.left;
    layout.mapTop = best.block.top + best.size.textHeight;
    layout.mapCell = best.size.cell;
    layout.mapCellHeight = best.size.cellHeight;
  }
  return layout;
}

}  // namespace antcalc
