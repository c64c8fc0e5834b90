// The canvas of cells: a curve keeps a cell over the grid whatever came
// first, texts keep a blank between each other, and the dots are braille or
// half blocks.
#include "terminal/cell_canvas.h"

#include <gtest/gtest.h>

namespace antcalc {
namespace {

constexpr std::uint8_t kGrid = 8, kCurve = 1, kText = 0, kGround = 15;

TEST(CellCanvas, TheHigherRankedLineKeepsTheCellsColourInEitherOrder) {
  for (const bool curveFirst : {true, false}) {
    CellCanvas canvas = MakeCellCanvas(4, 2, true, kGround);
    const auto grid = [&] { DrawDotLine(canvas, 0, 0, 7, 0, kGrid, 1); };
    const auto curve = [&] { SetDot(canvas, 3, 1, kCurve, 4); };
    if (curveFirst) {
      curve();
      grid();
    } else {
      grid();
      curve();
    }
    const CellRows cells = CanvasCells(canvas);
    EXPECT_EQ(cells[0][1].foreground, kCurve) << curveFirst;
    EXPECT_EQ(cells[0][1].character,
              U'\u2800' + 0x01 + 0x08 + 0x10);  // both dots of the top row, and (1, 1)
    EXPECT_EQ(cells[0][0].foreground, kGrid);
    EXPECT_EQ(cells[1][0].character, U' ');
    EXPECT_EQ(cells[1][0].background, kGround);
  }
}

TEST(CellCanvas, TextsKeepABlankBetweenThemAndStayOnTheCanvas) {
  CellCanvas canvas = MakeCellCanvas(12, 2, true, kGround);
  EXPECT_TRUE(PlaceCellText(canvas, 0, 0, "0 dBi", kText));
  EXPECT_FALSE(PlaceCellText(canvas, 5, 0, "30°", kText));  // would touch "dBi"
  EXPECT_TRUE(PlaceCellText(canvas, 6, 0, "30°", kText));
  EXPECT_TRUE(PlaceCellText(canvas, 5, 1, "30°", kText));     // another row
  EXPECT_FALSE(PlaceCellText(canvas, 10, 1, "150°", kText));  // past the edge
  EXPECT_FALSE(PlaceCellText(canvas, 0, 2, "x", kText));
  // A text covers the dots under it.
  SetDot(canvas, 12, 0, kCurve, 4);
  const CellRows cells = CanvasCells(canvas);
  EXPECT_EQ(cells[0][6].character, U'3');
  EXPECT_EQ(cells[0][8].character, U'°');
  EXPECT_EQ(cells[0][8].foreground, kText);
}

TEST(CellCanvas, HalfBlocksHaveTwoDotsACell) {
  CellCanvas canvas = MakeCellCanvas(3, 1, false, kGround);
  SetDot(canvas, 0, 0, kCurve, 4);
  SetDot(canvas, 1, 1, kCurve, 4);
  SetDot(canvas, 2, 0, kCurve, 4);
  SetDot(canvas, 2, 1, kCurve, 4);
  const CellRows cells = CanvasCells(canvas);
  EXPECT_EQ(cells[0][0].character, U'▀');
  EXPECT_EQ(cells[0][1].character, U'▄');
  EXPECT_EQ(cells[0][2].character, U'█');
}

}  // namespace
}  // namespace antcalc
