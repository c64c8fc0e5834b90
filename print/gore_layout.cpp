#include "print/gore_layout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "print/gore_placement.h"
#include "print/gore_title_block.h"
#include "text/number_text.h"

namespace antcalc {

namespace {

// A segment whose bounding box needs more pages than this needs more than a
// template may have however it lies: it is not worth searching for a place.
constexpr long long kMostSearchedTiles = 4 * static_cast<long long>(kMostTemplatePages);

// The points of the line from a to b, `step` apart at most.
void AddAlong(Point a, Point b, double step, std::vector<Point>& points) {
  const GoreLine line = LineOf(a, b, step);
  for (int i = 0; i <= line.steps; ++i) points.push_back(line.At(i));
}

// The places for a tick's figure: inside, beside the centre line below the
// tick line, else above it; else beyond the cut line.
std::vector<Box> TickPlaces(const GoreSegment& segment, const GoreRow& row, double width,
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
std::vector<Box> RimPlaces(const GoreSegment& segment, double lastTick, double width,
                           double height) {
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

// The segment's measures, its cut line and the ticks along it.
void ShapeSegment(const ParabolaData& data, const GoreRequest& request, GoreLayout& layout) {
  const int count = request.count;
  const double holeDiameterMm = request.holeDiameterMm;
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
}

// The ticks' figures and, last, the rim's, each with the places it may go.
void AddFigures(const GoreLayout& layout, GoreSegment& segment) {
  for (const GoreRow& row : layout.ticks) {
    GoreFigure figure{
        {{FormatDecimals(row.arcCm, 0) + " cm: " + CmText(2 * row.halfWidthCm), kGoreFigureSize}},
        {}};
    figure.places = TickPlaces(segment, row, LinesWidth(figure.lines), LinesHeight(figure.lines));
    segment.figures.push_back(figure);
  }
  GoreFigure figure{{{"Rand: " + CmText(segment.rim) + " vom Scheitel, " +
                          CmText(2 * layout.rimHalfWidth) + " breit",
                      kGoreNoteSize}},
                    {}};
  figure.places = RimPlaces(segment, layout.ticks.empty() ? segment.tip : layout.ticks.back().arcCm,
                            LinesWidth(figure.lines), LinesHeight(figure.lines));
  segment.figures.push_back(figure);
}

// The segment as the search for its place sees it: its edge, the points of
// its lines, and its figures.
GoreSegment SegmentOf(const GoreLayout& layout) {
  GoreSegment segment;
  segment.tip = layout.holeArc;
  segment.rim = layout.rimArc;
  segment.rimHalfWidth = layout.rimHalfWidth;
  // The cut line runs down the right edge first.
  const std::size_t rightEdge = (layout.outline.size() - 1) / 2;
  for (std::size_t i = 0; i < rightEdge; ++i) segment.halfWidths.push_back(layout.outline[i].x);
  const std::vector<Point>& outline = layout.outline;
  for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
    AddAlong(outline[i], outline[i + 1], 0.1, segment.marks);
    AddAlong(outline[i], outline[i + 1], 0.1, segment.obstacles);
    if (outline[i].y == outline[i + 1].y)  // across the rim or the hole
      AddAlong(outline[i], outline[i + 1], 0.5, segment.coarse);
    else if (i % 5 == 0)
      segment.coarse.push_back(outline[i]);
  }
  for (const GoreRow& row : layout.ticks)
    segment.crossLines.push_back(
        LineOf({-row.halfWidthCm, row.arcCm}, {row.halfWidthCm, row.arcCm}, 0.1));
  AddAlong({0, segment.tip - 1}, {0, segment.rim + 1}, 0.1, segment.obstacles);
  AddFigures(layout, segment);
  return segment;
}

// One SVG page: the segment tip up, each figure on its first place, the
// title block as it stands above the tip.
void LayOutOnOnePage(const GoreSegment& segment, const TitleBlockLines& title, GoreLayout& layout) {
  const double tip = segment.tip, rim = segment.rim;
  std::vector<Box> boxes;
  for (const GoreFigure& figure : segment.figures) {
    const Box place = figure.places.front();
    SetLines(figure.lines, place.left, place.top, layout.texts);
    boxes.push_back(place);
  }
  const TitleBlockSize size = SizeOfTitleBlock(title, false, 1, 1, 1);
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
  layout.tiling.columns = layout.tiling.rows = 1;
  layout.tiling.pages.push_back({0, 0});
}

// The layout of the segment arranged as `best` on the lattice: its place,
// its texts, the grid of its pages and its title block with the page map.
void TakeArrangement(const GoreSegment& segment, const std::vector<TitleBlockLines>& titles,
                     const Arrangement& best, const Lattice& lattice, GoreLayout& layout) {
  TemplateTiling& tiling = layout.tiling;
  layout.angle = best.at.angle;
  layout.shiftX = best.at.dx;
  layout.shiftY = best.at.dy;
  layout.textsTurned = best.at.cosine < -1e-9 || (best.at.cosine <= 1e-9 && best.at.sine > 0);
  for (std::size_t i = 0; i < segment.figures.size(); ++i)
    SetLines(segment.figures[i].lines, best.figures[i].left, best.figures[i].top, layout.texts);
  int top = best.cells.front().first, bottom = top, left = best.cells.front().second;
  int rightmost = left;
  for (const PageCell& cell : best.cells) {
    bottom = std::max(bottom, cell.first);
    left = std::min(left, cell.second);
    rightmost = std::max(rightmost, cell.second);
  }
  tiling.rows = bottom - top + 1;
  tiling.columns = rightmost - left + 1;
  for (const PageCell& cell : best.cells)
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
}

// The segment on pages of `paper`, where it needs the fewest; the tiling
// marked too large where even its bounding box needs too many.
void LayOutOnPages(const GoreSegment& segment, const std::vector<TitleBlockLines>& titles,
                   Paper paper, GoreLayout& layout) {
  const double tip = segment.tip, rim = segment.rim;
  const PageFrame frame = FrameOf(paper);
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
    layout.tiling.tooLarge = true;
    return;
  }
  const double taper = std::atan2(layout.rimHalfWidth - layout.holeHalfWidth, rim - tip);
  const Arrangement best = bounding > kMostSearchedTiles
                               ? Arrange(segment, titles, Turned(0), lattice)
                               : FewestPages(segment, titles, lattice, taper);
  TakeArrangement(segment, titles, best, lattice, layout);
}

}  // namespace

Box GoreTileBox(const GoreLayout& layout, int row, int column) {
  return TileAt(layout.extent.left, layout.extent.top, layout.tileWidth, layout.tileHeight, row,
                column);
}

Point SheetPoint(const GoreLayout& layout, Point point) {
  Placement at = Turned(layout.angle);
  at.dx = layout.shiftX;
  at.dy = layout.shiftY;
  return at.ToSheet(point);
}

Box GoreTextBox(const TemplateText& text) {
  return {text.x, text.y - 0.95 * EmCm(text.sizePt), text.x + TextWidth(text.text, text.sizePt),
          text.y + 0.3 * EmCm(text.sizePt)};
}

GoreLayout LayOutGoreTemplate(const ParabolaData& data, const GoreRequest& request,
                              std::optional<Paper> paper) {
  GoreLayout layout{};
  ShapeSegment(data, request, layout);
  const GoreSegment segment = SegmentOf(layout);
  // The title block as it stands, else wrapped narrower to fit beside the
  // tip.
  const std::vector<TitleBlockLines> titles = TitleWrappings(data, request, segment);
  if (paper)
    LayOutOnPages(segment, titles, *paper, layout);
  else
    LayOutOnOnePage(segment, titles.front(), layout);
  return layout;
}

}  // namespace antcalc
