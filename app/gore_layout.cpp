#include "app/gore_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "text/number_text.h"

namespace antcalc {

namespace {

// Beyond this many sheets nobody prints a template: not worth looking at.
constexpr long long kMostTiles = 10000;

// Texts, in pt.
constexpr double kTitleSize = 11, kLineSize = 9, kNoteSize = 8, kFigureSize = 7;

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

std::string Cm(double value) {
  return FormatDecimals(value, 2) + " cm";
}

// The grid of tiles and which of them are printed, as the layout is worked
// out.
struct Grid {
  GoreLayout& layout;
  std::vector<char> printed;

  double StepX() const { return layout.tileWidth - kTileOverlap; }
  double StepY() const { return layout.tileHeight - kTileOverlap; }
  // The tile whose middle part, up to half the overlap from its edges, holds
  // the point: each point of the plane has one, clear of that tile's edges.
  int CoreColumn(double x) const {
    const auto c =
        static_cast<int>(std::floor((x - layout.extent.left - kTileOverlap / 2) / StepX()));
    return std::clamp(c, 0, layout.tiling.columns - 1);
  }
  int CoreRow(double y) const {
    const auto r =
        static_cast<int>(std::floor((y - layout.extent.top - kTileOverlap / 2) / StepY()));
    return std::clamp(r, 0, layout.tiling.rows - 1);
  }
  void Print(int row, int column) {
    printed[static_cast<std::size_t>(row) * static_cast<std::size_t>(layout.tiling.columns) +
            static_cast<std::size_t>(column)] = 1;
  }
  void PrintAt(double x, double y) { Print(CoreRow(y), CoreColumn(x)); }
  // Every page the line from a to b crosses, a millimetre at a time.
  void PrintAlong(Point a, Point b) {
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const int steps = std::max(1, static_cast<int>(std::ceil(length / 0.1)));
    for (int i = 0; i <= steps; ++i) {
      const double t = static_cast<double>(i) / steps;
      PrintAt(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y));
    }
  }
  // Prints the page that wholly holds the box, clear of the parts it shares
  // with its neighbours where it can; false where no page holds it.
  bool PrintHolding(const Box& box) {
    const int row = CoreRow(box.top), column = CoreColumn(box.left);
    for (const double inset : {kTileOverlap, 0.05})
      for (int r = std::max(0, row - 1); r <= std::min(layout.tiling.rows - 1, row + 1); ++r)
        for (int c = std::max(0, column - 1); c <= std::min(layout.tiling.columns - 1, column + 1);
             ++c) {
          const Box tile = GoreTileBox(layout, r, c);
          if (Box{tile.left + inset, tile.top + inset, tile.right - inset, tile.bottom - inset}
                  .Holds(box)) {
            Print(r, c);
            return true;
          }
        }
    return false;
  }
};

// The figures at the first of the places offered that one page holds
// whole, else at the first.
void PlaceFigures(const std::vector<Line>& lines, const std::vector<Point>& corners, Grid& grid,
                  std::vector<TemplateText>& texts) {
  const double width = LinesWidth(lines), height = LinesHeight(lines);
  for (const Point& corner : corners) {
    const Box box{corner.x, corner.y, corner.x + width, corner.y + height};
    if (grid.PrintHolding(box)) {
      SetLines(lines, box.left, box.top, texts);
      return;
    }
  }
  grid.PrintAt(corners.front().x, corners.front().y);
  SetLines(lines, corners.front().x, corners.front().y, texts);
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

}  // namespace

Box GoreTileBox(const GoreLayout& layout, int row, int column) {
  const double left = layout.extent.left + column * (layout.tileWidth - kTileOverlap);
  const double top = layout.extent.top + row * (layout.tileHeight - kTileOverlap);
  return {left, top, left + layout.tileWidth, top + layout.tileHeight};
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

  // Room beside the rim for the widest figure, below it for the rim's, above
  // the tip for the title block and its page map.
  const auto tickLine = [](const GoreRow& row) {
    return std::vector<Line>{
        {FormatDecimals(row.arcCm, 0) + " cm: " + Cm(2 * row.halfWidthCm), kFigureSize}};
  };
  double figures = 0;
  for (const GoreRow& row : layout.ticks) figures = std::max(figures, LinesWidth(tickLine(row)));
  const std::vector<Line> rimLines = {
      {"Rand: " + Cm(rim) + " vom Scheitel, " + Cm(2 * layout.rimHalfWidth) + " breit", kNoteSize}};
  const double side = std::max(layout.rimHalfWidth + 0.4 + figures + 0.6, layout.rimHalfWidth + 2);
  std::vector<Line> title = TitleLines(data, layout);
  const Line mapLine = {"Seitenplan: die Seiten an den Passkreuzen überlappend legen", kNoteSize};
  double titleHeight = LinesHeight(title) + 0.15, titleWidth = LinesWidth(title);
  const double blockBottom = tip - 1.5;  // the centre line reaches 1 cm above the tip
  layout.extent = {-side, 0, side, rim + 0.5 + LinesHeight(rimLines) + 1};

  TemplateTiling& tiling = layout.tiling;
  double mapHeight = 0, cell = 0;
  const auto topFor = [&](double height) {
    return blockBottom - height - titleHeight - kTileOverlap - 0.1;
  };
  if (paper) {
    const PageFrame frame = FrameOf(*paper);
    layout.tileWidth = frame.width;
    layout.tileHeight = frame.height;
    const double aspect = frame.height / frame.width;
    const auto tilesOver = [](double extent, double usable) {
      return std::max(
          1, static_cast<int>(std::ceil((extent - kTileOverlap) / (usable - kTileOverlap))));
    };
    // The map's rows depend on the room above the tip, which holds the map:
    // grown until it holds the map the grid gives.
    for (int pass = 0; pass < 8; ++pass) {
      layout.extent.top = topFor(mapHeight);
      tiling.columns = tilesOver(layout.extent.right - layout.extent.left, frame.width);
      tiling.rows = tilesOver(layout.extent.bottom - layout.extent.top, frame.height);
      if (static_cast<long long>(tiling.columns) * tiling.rows > kMostTiles) {
        tiling.tooLarge = true;
        return layout;
      }
      if (tiling.columns * tiling.rows == 1) break;
      if (title.back().text != mapLine.text) {
        title.push_back(mapLine);
        titleHeight = LinesHeight(title) + 0.15;
        titleWidth = LinesWidth(title);
        continue;
      }
      const double room = frame.height - 2 * kTileOverlap - 0.2 - titleHeight;
      cell = std::min(
          {1.0, std::max(titleWidth, 8.0) / tiling.columns, room / (tiling.rows * aspect)});
      const double needed = tiling.rows * cell * aspect;
      if (needed <= mapHeight + 1e-9) break;
      mapHeight = needed;
    }
    cell = std::min(cell, mapHeight / (tiling.rows * aspect));
  } else {
    layout.extent.top = topFor(0);
    tiling.columns = tiling.rows = 1;
  }

  // The title block in the first row of pages, in the middle of one page.
  const double blockWidth = std::max(titleWidth, tiling.columns * cell);
  Box block{-blockWidth / 2, layout.extent.top + kTileOverlap + 0.1, blockWidth / 2,
            layout.extent.top + kTileOverlap + 0.1 + titleHeight + mapHeight};
  if (!paper) {
    Box& e = layout.extent;
    e.left = std::min(e.left, block.left - 1);
    e.right = std::max(e.right, block.right + 1);
    layout.tileWidth = e.right - e.left;
    layout.tileHeight = e.bottom - e.top;
  }
  Grid grid{layout, std::vector<char>(static_cast<std::size_t>(tiling.columns) *
                                      static_cast<std::size_t>(tiling.rows))};
  const int blockColumn = grid.CoreColumn(0);
  if (paper) {
    const Box tile = GoreTileBox(layout, 0, blockColumn);
    const double left = std::clamp(block.left, tile.left + kTileOverlap + 0.1,
                                   tile.right - kTileOverlap - 0.1 - blockWidth);
    block.right += left - block.left;
    block.left = left;
  }
  layout.titleBlock = block;
  grid.Print(0, blockColumn);
  if (mapHeight > 0) {
    layout.mapLeft = block.left;
    layout.mapTop = block.top + titleHeight;
    layout.mapCell = cell;
    layout.mapCellHeight = mapHeight / tiling.rows;
  }

  // Each tick's figure above the tick line beyond the right edge, else
  // beyond the left one, else inside below the line.
  for (const GoreRow& row : layout.ticks) {
    const std::vector<Line> lines = tickLine(row);
    const double w = row.halfWidthCm, width = LinesWidth(lines), height = LinesHeight(lines);
    std::vector<Point> corners = {{w + 0.2, row.arcCm - 0.1 - height},
                                  {-w - 0.2 - width, row.arcCm - 0.1 - height}};
    if (width + 0.4 < w && row.arcCm + 0.1 + height < rim - 0.1) {
      corners.push_back({0.2, row.arcCm + 0.1});
      corners.push_back({-0.2 - width, row.arcCm + 0.1});
    }
    PlaceFigures(lines, corners, grid, layout.texts);
  }
  // The rim's figures below the rim line beside the centre line, where one
  // page holds them.
  {
    const double width = LinesWidth(rimLines);
    std::vector<Point> corners;
    for (double shift = 0; shift <= side + width; shift += 0.5) {
      corners.push_back({0.3 + shift, rim + 0.3});  // clear of the centre line
      corners.push_back({-0.3 - width - shift, rim + 0.3});
    }
    PlaceFigures(rimLines, corners, grid, layout.texts);
  }
  // The cut line and the centre line.
  for (std::size_t i = 0; i + 1 < layout.outline.size(); ++i)
    grid.PrintAlong(layout.outline[i], layout.outline[i + 1]);
  grid.PrintAlong({0, tip - 1}, {0, rim + 1});

  for (int row = 0; row < tiling.rows; ++row)
    for (int column = 0; column < tiling.columns; ++column)
      if (grid.printed[static_cast<std::size_t>(row * tiling.columns + column)])
        tiling.pages.push_back({row, column});
  // A single page needs no map.
  if (tiling.pages.size() < 2 && layout.mapCell > 0) {
    layout.mapCell = 0;
    title.pop_back();
  }
  SetLines(title, block.left, block.top, layout.texts);
  return layout;
}

}  // namespace antcalc
