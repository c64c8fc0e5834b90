#include "print/gore_placement.h"

#include <limits>
#include <optional>

namespace antcalc {

namespace {

// The shifts of the segment against the pages tried, in cm, and how many of
// the most promising places are laid out in full.
constexpr double kShiftStep = 0.5;
constexpr int kMostArrangements = 300;

// The cells of the points of a straight line added to `cells`, found by
// halving the line: where both ends of a part lie in one core, a millionth
// of a step or more from its edges (far beyond the rounding of a point's
// place), so do the points between them.
void AddLineCells(const GoreLine& line, const Placement& at, const Lattice& lattice,
                  std::vector<PageCell>& cells) {
  struct End {
    PageCell cell;
    bool deep;
  };
  const auto endAt = [&](int i) {
    const Point q = at.ToSheet(line.At(i));
    return End{{lattice.Row(q.y), lattice.Column(q.x)}, lattice.DeepInCore(q.x, q.y, 1e-6)};
  };
  const auto halve = [&](const auto& self, int from, const End& a, int to, const End& b) -> void {
    if (a.cell == b.cell && a.deep && b.deep) {
      cells.push_back(a.cell);
      return;
    }
    if (to - from <= 1) {
      cells.push_back(a.cell);
      cells.push_back(b.cell);
      return;
    }
    const int middle = from + (to - from) / 2;
    const End m = endAt(middle);
    self(self, from, a, middle, m);
    self(self, middle, m, to, b);
  };
  halve(halve, 0, endAt(0), line.steps, endAt(line.steps));
}

// The pages whose cores hold the points and the lines' points, sorted (row
// by row).
std::vector<PageCell> CellsOf(const std::vector<Point>& points, const std::vector<GoreLine>& lines,
                              const Placement& at, const Lattice& lattice) {
  std::vector<PageCell> cells;
  for (const Point& p : points) {
    const Point q = at.ToSheet(p);
    const PageCell cell{lattice.Row(q.y), lattice.Column(q.x)};
    if (cells.empty() || cells.back() != cell) cells.push_back(cell);
  }
  for (const GoreLine& line : lines) AddLineCells(line, at, lattice, cells);
  std::sort(cells.begin(), cells.end());
  cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
  return cells;
}

void AddCell(std::vector<PageCell>& cells, PageCell cell) {
  const auto at = std::lower_bound(cells.begin(), cells.end(), cell);
  if (at == cells.end() || *at != cell) cells.insert(at, cell);
}

// Whether a printed page holds the box of the sheet, `inset` clear of its
// edges.
bool OnPrinted(const std::vector<PageCell>& cells, const Lattice& lattice, const Box& box,
               double inset) {
  const int row = lattice.Row(box.top), column = lattice.Column(box.left);
  for (int r = row - 1; r <= row + 1; ++r)
    for (int c = column - 1; c <= column + 1; ++c) {
      if (!std::binary_search(cells.begin(), cells.end(), PageCell{r, c})) continue;
      const Box tile = lattice.Tile(r, c);
      if (Box{tile.left + inset, tile.top + inset, tile.right - inset, tile.bottom - inset}.Holds(
              box))
        return true;
    }
  return false;
}

// The page that holds the box of the sheet whole, if one does.
std::optional<PageCell> HoldingCell(const Lattice& lattice, const Box& box) {
  const int row = lattice.Row(box.top), column = lattice.Column(box.left);
  for (int r = row - 1; r <= row + 1; ++r)
    for (int c = column - 1; c <= column + 1; ++c) {
      const Box tile = lattice.Tile(r, c);
      if (Box{tile.left + 0.05, tile.top + 0.05, tile.right - 0.05, tile.bottom - 0.05}.Holds(box))
        return PageCell{r, c};
    }
  return std::nullopt;
}

// The room on a tile for the title block: clear of the tile's overlaps, of
// the cut line, the centre line and the figures, and outside the segment;
// on a raster of 2.5 mm.
class Room {
 public:
  Room(const GoreSegment& segment, const Placement& at, const Box& tile,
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

struct Candidate {
  std::size_t pages;
  int order;
  Placement at;
};

// Each figure on the first place a printed page holds whole, clear of the
// figures before it; else on the first place a page holds, printing it.
void PlaceFigures(const GoreSegment& segment, const Lattice& lattice, Arrangement& arrangement) {
  const Placement& at = arrangement.at;
  std::vector<PageCell>& cells = arrangement.cells;
  for (const GoreFigure& figure : segment.figures) {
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
        if (const std::optional<PageCell> cell = HoldingCell(lattice, at.ToSheet(place))) {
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
}

// The title block on the first page if it fits, in the widest of its
// wrappings that does; else on a page of its own above it.
void PlaceTitleBlock(const GoreSegment& segment, const std::vector<TitleBlockLines>& titles,
                     const Lattice& lattice, Arrangement& arrangement) {
  std::vector<PageCell>& cells = arrangement.cells;
  int top = cells.front().first, bottom = top, left = cells.front().second, right = left;
  for (const PageCell& cell : cells) {
    bottom = std::max(bottom, cell.first);
    left = std::min(left, cell.second);
    right = std::max(right, cell.second);
  }
  const int rows = bottom - top + 1, columns = right - left + 1;
  const double aspect = lattice.height / lattice.width;
  arrangement.map = cells.size() > 1;
  const PageCell first = cells.front();
  Room room(segment, arrangement.at, lattice.Tile(first.first, first.second), arrangement.figures);
  for (std::size_t i = 0; i < titles.size(); ++i) {
    arrangement.size = SizeOfTitleBlock(titles[i], arrangement.map, rows, columns, aspect);
    if (const std::optional<Box> place =
            room.PlaceFor(arrangement.size.width, arrangement.size.height)) {
      arrangement.block = *place;
      arrangement.title = i;
      return;
    }
  }
  arrangement.map = true;
  arrangement.title = 0;
  arrangement.size = SizeOfTitleBlock(titles[0], true, rows + 1, columns, aspect);
  AddCell(cells, {first.first - 1, first.second});
  const Box tile = lattice.Tile(first.first - 1, first.second);
  const double x = tile.left + kTileOverlap + 0.1, y = tile.top + kTileOverlap + 0.1;
  arrangement.block = {x, y, x + arrangement.size.width, y + arrangement.size.height};
}

// The segment placed `at`, or nothing where it needs more than `mostPages`
// pages before its title block is placed: the search then needs to go no
// further with it, as pages are only ever added.
std::optional<Arrangement> ArrangeWithin(const GoreSegment& segment,
                                         const std::vector<TitleBlockLines>& titles,
                                         const Placement& at, const Lattice& lattice,
                                         std::size_t mostPages) {
  Arrangement arrangement{at,   CellsOf(segment.marks, segment.crossLines, at, lattice), {}, {}, {},
                          false};
  if (arrangement.cells.size() > mostPages) return std::nullopt;
  PlaceFigures(segment, lattice, arrangement);
  if (arrangement.cells.size() > mostPages) return std::nullopt;
  PlaceTitleBlock(segment, titles, lattice, arrangement);
  return arrangement;
}

}  // namespace

Box Grown(const Box& box, double by) {
  return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

Placement Turned(double angle) {
  return {angle, std::cos(angle), std::sin(angle), 0, 0};
}

Arrangement Arrange(const GoreSegment& segment, const std::vector<TitleBlockLines>& titles,
                    const Placement& at, const Lattice& lattice) {
  return *ArrangeWithin(segment, titles, at, lattice, std::numeric_limits<std::size_t>::max());
}

// The arrangement with the fewest pages of the segment turned to lie tip
// up, along an edge, across the pages or tip down, and shifted in steps
// across one page: the cut line's pages counted coarsely for each, the most
// promising arranged in full.
Arrangement FewestPages(const GoreSegment& segment, const std::vector<TitleBlockLines>& titles,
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
    std::vector<PageCell> cells;
    for (int iy = 0; iy < shiftsY; ++iy)
      for (int ix = 0; ix < shiftsX; ++ix) {
        cells.clear();
        const int* row = &rows[static_cast<std::size_t>(iy) * n];
        const int* column = &columns[static_cast<std::size_t>(ix) * n];
        for (std::size_t k = 0; k < n; ++k)
          if (cells.empty() || cells.back() != PageCell{row[k], column[k]})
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
    // One that needs more pages than the best so far is never taken.
    std::optional<Arrangement> arrangement =
        ArrangeWithin(segment, titles, candidate.at, lattice,
                      best ? best->cells.size() : std::numeric_limits<std::size_t>::max());
    if (!arrangement) continue;
    const std::size_t pages = arrangement->cells.size();
    if (!best || pages < best->cells.size() ||
        (pages == best->cells.size() && candidate.order < bestOrder)) {
      best = std::move(arrangement);
      bestOrder = candidate.order;
    }
  }
  return *best;
}

}  // namespace antcalc
