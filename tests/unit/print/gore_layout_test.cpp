// The segment template's geometry: a cut line true to 0.1 mm, nothing of
// the drawing on a page that is not printed or cut at a page's edge, no
// page printed for less than a piece of the lines, and few pages.
#include "print/gore_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "parabola/parabola_compute.h"
#include "unit/parabola/parabola_fixtures.h"

namespace antcalc {
namespace {

struct Case {
  double diameter, focalLength, frequency;
  GoreRequest request;
  Paper paper;
  // At most this many pages, so that the search for the segment's place
  // cannot slip back unnoticed; 0 for no bound.
  std::size_t mostPages;
};

// Lying tip up at the grid's corner, the first twelve needed 12, 11, 10, 9,
// 1, 1, 19, 18, 8, 8, 7 and 6 pages.
constexpr Case kCases[] = {
    {1.8, 0.72, 2320, {18, 0}, Paper::A4, 7},
    {1.8, 0.72, 2320, {18, 0}, Paper::Letter, 8},
    {1.25, 0.5, 2320, {12, 0}, Paper::A4, 5},
    {1.25, 0.5, 2320, {12, 0}, Paper::Letter, 5},
    {0.3, 0.12, 10368, {15, 0}, Paper::A4, 1},
    {0.3, 0.12, 10368, {15, 0}, Paper::Letter, 1},
    {3, 1.2, 1296, {24, 0}, Paper::A4, 13},
    {3, 1.2, 1296, {24, 0}, Paper::Letter, 14},
    {1, 0.25, 5760, {8, 0}, Paper::A4, 6},  // f/D 0.25
    {1, 0.25, 5760, {8, 0}, Paper::Letter, 6},
    {0.6, 0.6, 10368, {3, 0}, Paper::A4, 5},  // wider than long
    {0.6, 0.6, 10368, {3, 0}, Paper::Letter, 5},
    {1.8, 0.72, 1296, {12, 0}, Paper::A4, 0},
    {1.8, 0.72, 1296, {3, 300}, Paper::Letter, 0},  // the widest segment, a large hole
    {0.3, 0.12, 1296, {72, 0}, Paper::A4, 0},       // narrower than its title block
    {1.2, 0.3, 1296, {8, 40}, Paper::A4, 0},        // deep
};

// A text's box on the sheet, wherever the segment lies.
Box SheetBox(const GoreLayout& layout, const Box& box) {
  Box sheet{1e300, 1e300, -1e300, -1e300};
  for (const Point corner : {Point{box.left, box.top}, Point{box.right, box.top},
                             Point{box.left, box.bottom}, Point{box.right, box.bottom}}) {
    const Point q = SheetPoint(layout, corner);
    sheet = {std::min(sheet.left, q.x), std::min(sheet.top, q.y), std::max(sheet.right, q.x),
             std::max(sheet.bottom, q.y)};
  }
  return sheet;
}

bool OnAPrintedPage(const GoreLayout& layout, const Box& box) {
  for (const TemplateTiling::Page& page : layout.tiling.pages)
    if (GoreTileBox(layout, page.row, page.column).Holds(box)) return true;
  return false;
}

// The cut line and the lines across, a point every millimetre, on the sheet.
std::vector<Point> LinesOnTheSheet(const GoreLayout& layout) {
  std::vector<Point> points;
  for (std::size_t i = 0; i + 1 < layout.outline.size(); ++i) {
    const Point a = layout.outline[i], b = layout.outline[i + 1];
    const int steps =
        std::max(1, static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.y - a.y) / 0.1)));
    for (int k = 0; k < steps; ++k)
      points.push_back(
          SheetPoint(layout, {a.x + (b.x - a.x) * k / steps, a.y + (b.y - a.y) * k / steps}));
  }
  for (const GoreRow& tick : layout.ticks)
    for (double x = -tick.halfWidthCm; x <= tick.halfWidthCm; x += 0.1)
      points.push_back(SheetPoint(layout, {x, tick.arcCm}));
  return points;
}

TEST(GoreLayout, CutLineFollowsTheWidthsWithinATenthOfAMillimetre) {
  for (const Case& c : kCases) {
    const ParabolaData data = test::ComputedDish(c.diameter, c.focalLength, c.frequency);
    const GoreLayout layout = LayOutGoreTemplate(data, c.request, c.paper);
    const int n = c.request.count;
    const std::vector<Point>& outline = layout.outline;
    const double hole = ArcLengthAt(c.request.holeDiameterMm / 20, data.FocalLengthCm);
    EXPECT_NEAR(outline.front().y, hole, 1e-9);
    EXPECT_DOUBLE_EQ(outline.back().x, outline.front().x);  // closed
    double lowest = 0;
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
      const Point a = outline[i], b = outline[i + 1];
      lowest = std::max(lowest, a.y);
      if (a.y == b.y) continue;  // across the rim or the hole
      // The chord's middle against the edge there.
      const double y = (a.y + b.y) / 2;
      const double edge = M_PI * RadiusAtArc(y, data.FocalLengthCm) / n;
      ASSERT_NEAR(std::fabs(a.x + b.x) / 2, edge, 0.01) << c.diameter << " at " << y;
    }
    EXPECT_NEAR(lowest, ArcLengthAt(data.RadiusCm, data.FocalLengthCm), 1e-9);
  }
}

TEST(GoreLayout, PrintedPagesHoldTheCutLineAndEveryText) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.diameter) + " m, " + std::to_string(c.request.count));
    const GoreLayout layout = LayOutGoreTemplate(
        test::ComputedDish(c.diameter, c.focalLength, c.frequency), c.request, c.paper);
    ASSERT_FALSE(layout.tiling.tooLarge);
    for (const Point& p : layout.outline) {
      const Point q = SheetPoint(layout, p);
      ASSERT_TRUE(OnAPrintedPage(layout, {q.x - 0.05, q.y - 0.05, q.x + 0.05, q.y + 0.05}))
          << p.x << ", " << p.y;
    }
    for (const TemplateText& text : layout.texts)
      EXPECT_TRUE(OnAPrintedPage(layout, SheetBox(layout, GoreTextBox(text)))) << text.text;
    for (const TemplateText& text : layout.titleTexts)
      EXPECT_TRUE(OnAPrintedPage(layout, GoreTextBox(text))) << text.text;
    EXPECT_TRUE(OnAPrintedPage(layout, layout.titleBlock));
    // The map shows every printed page.
    if (layout.tiling.pages.size() > 1) {
      EXPECT_GT(layout.mapCell, 0);
    }
  }
}

// The converse: no page is printed for a label, a dash of the centre line
// or the title block alone. Each holds some of the cut line or of a line
// across in its own part, clear of what it shares with its neighbours.
TEST(GoreLayout, EveryPrintedPageHoldsTheCutLineOrALineAcross) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.diameter) + " m, " + std::to_string(c.request.count));
    const GoreLayout layout = LayOutGoreTemplate(
        test::ComputedDish(c.diameter, c.focalLength, c.frequency), c.request, c.paper);
    const std::vector<Point> lines = LinesOnTheSheet(layout);
    for (const TemplateTiling::Page& page : layout.tiling.pages) {
      const Box tile = GoreTileBox(layout, page.row, page.column);
      const double inset = kTileOverlap / 2 - 0.05;
      EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                              [&](const Point& p) {
                                return p.x > tile.left + inset && p.x < tile.right - inset &&
                                       p.y > tile.top + inset && p.y < tile.bottom - inset;
                              }))
          << "page in row " << page.row << ", column " << page.column;
    }
  }
}

// The figures stand clear of the cut line and of one another, the title
// block clear of the segment and of them.
TEST(GoreLayout, FiguresAndTitleBlockKeepClearOfTheLines) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.diameter) + " m, " + std::to_string(c.request.count));
    const GoreLayout layout = LayOutGoreTemplate(
        test::ComputedDish(c.diameter, c.focalLength, c.frequency), c.request, c.paper);
    std::vector<Box> boxes;  // in the segment's coordinates, which the figures turn with
    for (const TemplateText& text : layout.texts) {
      const Box box = GoreTextBox(text);
      for (const Point& p : layout.outline)
        ASSERT_FALSE(box.Holds({p.x, p.y, p.x, p.y})) << text.text;
      boxes.push_back(box);
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j)
        EXPECT_FALSE(boxes[i].Meets(boxes[j]))
            << layout.texts[i].text << " / " << layout.texts[j].text;
    for (const Point& p : LinesOnTheSheet(layout))
      ASSERT_FALSE(layout.titleBlock.Holds({p.x, p.y, p.x, p.y}));
    for (const Box& box : boxes) EXPECT_FALSE(layout.titleBlock.Meets(SheetBox(layout, box)));
  }
}

TEST(GoreLayout, TheSegmentNeedsFewPages) {
  for (const Case& c : kCases) {
    if (c.mostPages == 0) continue;
    const GoreLayout layout = LayOutGoreTemplate(
        test::ComputedDish(c.diameter, c.focalLength, c.frequency), c.request, c.paper);
    EXPECT_LE(layout.tiling.pages.size(), c.mostPages)
        << c.diameter << " m, " << c.request.count << ", "
        << (c.paper == Paper::A4 ? "A4" : "letter");
  }
}

}  // namespace
}  // namespace antcalc
