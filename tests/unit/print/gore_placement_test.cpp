// The search counts a line's pages by halving it instead of point by point:
// the pages must be the same as the points' own, wherever the line lies,
// also with its ends on or near the edge of a page's core.
#include "print/gore_placement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace antcalc {
namespace {

// A segment of nothing but its lines across, 40 cm long, 30 cm wide at the
// rim: the figures and the title block add nothing to compare.
GoreSegment LinesAcross(double halfWidthPerCm) {
  GoreSegment segment;
  segment.rim = 40;
  segment.rimHalfWidth = 40 * halfWidthPerCm;
  for (double y = 0; y <= 40; y += 0.1) segment.halfWidths.push_back(y * halfWidthPerCm);
  for (double y = 2.5; y < 40; y += 5)
    segment.crossLines.push_back(LineOf({-y * halfWidthPerCm, y}, {y * halfWidthPerCm, y}, 0.1));
  // One line ending exactly on a core's edge of an unturned A4 lattice.
  segment.crossLines.push_back(LineOf({-8.3, 17.45}, {8.3 + 16.6, 17.45}, 0.1));
  return segment;
}

// The same segment with every point of its lines among the marks.
GoreSegment PointByPoint(GoreSegment segment) {
  for (const GoreLine& line : segment.crossLines)
    for (int i = 0; i <= line.steps; ++i) segment.marks.push_back(line.At(i));
  segment.crossLines.clear();
  return segment;
}

TEST(GorePlacement, ALineHalvedLiesOnThePagesOfItsPoints) {
  const Lattice lattice{17.6, 25.8};
  const std::vector<TitleBlockLines> titles = {{{{"x", 8}}, {{"x", 8}}}};
  for (const double perCm : {0.37, 1.0, 2.5}) {
    const GoreSegment halved = LinesAcross(perCm), pointed = PointByPoint(halved);
    for (const double angle : {0.0, 0.3, -0.3, M_PI / 2, -M_PI / 2 + 0.3, M_PI, M_PI + 0.3})
      for (const double shift : {0.0, 0.5, 8.3, 8.8, 16.6, 12.25}) {
        Placement at = Turned(angle);
        at.dx = shift;
        at.dy = 0.75 * shift;
        SCOPED_TRACE(testing::Message()
                     << perCm << " cm/cm, angle " << angle << ", shift " << shift);
        EXPECT_EQ(Arrange(halved, titles, at, lattice).cells,
                  Arrange(pointed, titles, at, lattice).cells);
      }
  }
}

}  // namespace
}  // namespace antcalc
