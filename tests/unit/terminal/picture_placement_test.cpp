// Where a sixel image goes: as large as the terminal lets it be, in the
// middle of the 80 x 25 cells where its limit makes it smaller, and never
// so low that the screen scrolls.
#include "terminal/picture_placement.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace antcalc {
namespace {

struct PlacementCase {
  const char* name;
  CellPixels cell;
  int maxWidth, maxHeight;
  SixelLastRow lastRow;
  int width, height, column, row;
  bool displayMode;
};

// Names the case in the test list and in failures.
void PrintTo(const PlacementCase& placementCase, std::ostream* out) {
  *out << placementCase.name;
}

// clang-format off
const PlacementCase kCases[] = {
    // xterm's default font: 24 rows of 13 pixels and the one band of the
    // last row that xterm draws without scrolling.
    {"XtermDefaultFont", {6, 13}, 480, 325, SixelLastRow::OneBand, 480, 318, 0, 0, false},
    {"XtermFont11", {9, 19}, 1000, 1000, SixelLastRow::OneBand, 720, 462, 0, 0, false},
    // mlterm draws the whole last row in sixel display mode.
    {"MltermFullArea", {10, 19}, 0, 0, SixelLastRow::WithDisplayMode, 800, 475, 0, 0, true},
    // xterm's 1000 x 1000 limit with large fonts: the image shrinks and
    // stands in the middle, to the nearest cell.
    {"Xterm16x32", {16, 32}, 1000, 1000, SixelLastRow::OneBand, 1000, 625, 9, 3, false},
    {"Xterm20x39", {20, 39}, 1000, 1000, SixelLastRow::OneBand, 1000, 609, 15, 5, false},
    // Shrunk a little by the width: the last row drawn in display mode,
    // which puts the image at the left edge.
    {"NarrowLimitFullHeight", {10, 20}, 780, 1000, SixelLastRow::WithDisplayMode, 780, 487, 0, 0, true},
    // Shrunk to 90 %: in the middle, its bands end above the last row.
    {"SmallerInTheMiddle", {10, 20}, 720, 460, SixelLastRow::WithDisplayMode, 720, 450, 4, 1, false},
    // From the middle its last band would reach into the last row: one row
    // higher, and the screen stays still.
    {"MovedUpToKeepTheScreenStill", {10, 20}, 736, 460, SixelLastRow::WithDisplayMode, 736, 460, 3, 0, false},
};
// clang-format on

class SixelPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(SixelPlacement, FitsCentresAndKeepsTheScreenStill) {
  const PlacementCase& c = GetParam();
  const ImagePlacement p = PlaceSixelImage(80, 25, c.cell, c.maxWidth, c.maxHeight, c.lastRow);
  EXPECT_EQ(p.size.width, c.width);
  EXPECT_EQ(p.size.height, c.height);
  EXPECT_EQ(p.column, c.column);
  EXPECT_EQ(p.row, c.row);
  EXPECT_EQ(p.displayMode, c.displayMode);
  // Within the terminal's limit and the area.
  if (c.maxWidth > 0) {
    EXPECT_LE(p.size.width, c.maxWidth);
  }
  if (c.maxHeight > 0) {
    EXPECT_LE(p.size.height, c.maxHeight);
  }
  EXPECT_LE(p.column * c.cell.width + p.size.width, 80 * c.cell.width);
  // Without display mode no sixel band begins in the last row but its top.
  if (!p.displayMode) {
    const int lastBandTop = p.row * c.cell.height + (p.size.height - 1) / 6 * 6;
    EXPECT_LE(lastBandTop, 24 * c.cell.height);
  }
}

std::string CaseName(const testing::TestParamInfo<PlacementCase>& param) {
  return param.param.name;
}

INSTANTIATE_TEST_SUITE_P(Terminals, SixelPlacement, testing::ValuesIn(kCases), CaseName);

}  // namespace
}  // namespace antcalc
