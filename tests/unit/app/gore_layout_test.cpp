// The segment template's geometry: a cut line true to 0.1 mm, and nothing of
// the drawing on a page that is not printed or cut at a page's edge.
#include "app/gore_layout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "parabola/parabola_compute.h"

namespace antcalc {
namespace {

ParabolaData Dish(double diameter, double focalLength, double frequency) {
  ParabolaData data;
  data.Diameter = diameter;
  data.FocalLength = focalLength;
  data.Frequency = frequency;
  ComputeParabola(data);
  return data;
}

struct Case {
  double diameter, focalLength;
  GoreRequest request;
  Paper paper;
};

constexpr Case kCases[] = {
    {1.8, 0.72, {12, 0}, Paper::A4},
    {1.8, 0.72, {3, 300}, Paper::Letter},  // the widest segment, a large hole
    {0.3, 0.12, {72, 0}, Paper::A4},       // narrower than its title block
    {1.2, 0.3, {8, 40}, Paper::A4},        // deep
};

bool OnAPrintedPage(const GoreLayout& layout, const Box& box) {
  for (const TemplateTiling::Page& page : layout.tiling.pages)
    if (GoreTileBox(layout, page.row, page.column).Holds(box)) return true;
  return false;
}

TEST(GoreLayout, CutLineFollowsTheWidthsWithinATenthOfAMillimetre) {
  for (const Case& c : kCases) {
    const ParabolaData data = Dish(c.diameter, c.focalLength, 1296);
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
    SCOPED_TRACE(c.request.count);
    const GoreLayout layout =
        LayOutGoreTemplate(Dish(c.diameter, c.focalLength, 1296), c.request, c.paper);
    ASSERT_FALSE(layout.tiling.tooLarge);
    for (const Point& p : layout.outline)
      ASSERT_TRUE(OnAPrintedPage(layout, {p.x - 0.05, p.y - 0.05, p.x + 0.05, p.y + 0.05}))
          << p.x << ", " << p.y;
    for (const TemplateText& text : layout.texts) {
      const double height = text.sizePt / kPointsPerCm;
      EXPECT_TRUE(OnAPrintedPage(
          layout, {text.x, text.y - height, text.x + TextWidth(text.text, text.sizePt),
                   text.y + 0.3 * height}))
          << text.text;
    }
    EXPECT_TRUE(OnAPrintedPage(layout, layout.titleBlock));
    // The map shows every printed page.
    if (layout.tiling.pages.size() > 1) {
      EXPECT_GT(layout.mapCell, 0);
    }
  }
}

}  // namespace
}  // namespace antcalc
