// Pictures drawn in text cells: braille dots for lines, texts as characters.
#include <gtest/gtest.h>

#include "terminal/picture_cells.h"

namespace antcalc {
namespace {

Picture Blank640x200() {
  Picture picture;
  picture.frame = MakeFrameBuffer(640, 200, 0);
  return picture;
}

void Set(Picture& picture, int x, int y) {
  SetPixel(picture.frame, x, y, 15);
}

TEST(PictureCells, PixelsBecomeBrailleDotsOfTheirCell) {
  Picture picture = Blank640x200();
  Set(picture, 8, 8);    // cell (1,1), left column, top row: dot 1
  Set(picture, 15, 15);  // same cell, right column, bottom row: dot 8
  PictureCells cells = DrawPictureInCells(picture);
  EXPECT_EQ(cells[1][1].character, U'\u2881');
  EXPECT_EQ(cells[1][1].foreground, 15);
  EXPECT_EQ(cells[0][0].character, U' ');
}

TEST(PictureCells, TextsStandAtTheirCellWithoutDots) {
  Picture picture = Blank640x200();
  for (int x = 320; x < 336; ++x)
    for (int y = 46; y < 54; ++y) Set(picture, x, y);  // the glyph pixels
  picture.texts.push_back({320, 46, 1, 15, "Z\x84"});
  PictureCells cells = DrawPictureInCells(picture);
  EXPECT_EQ(cells[6][40].character, U'Z');
  EXPECT_EQ(cells[6][41].character, U'\u00E4');
  EXPECT_EQ(cells[5][40].character, U' ');  // no dots from the glyph's top rows
}

TEST(PictureCells, SizeTwoTextsKeepTheirLettersTwoCellsApart) {
  Picture picture = Blank640x200();
  picture.texts.push_back({180, 4, 2, 14, "UK"});
  PictureCells cells = DrawPictureInCells(picture);
  EXPECT_EQ(cells[1][23].character, U'U');
  EXPECT_EQ(cells[1][25].character, U'K');
  EXPECT_EQ(cells[1][23].foreground, 14);
}

TEST(PictureCells, ASizeTwoTextReachingPastTheBottomStaysOnTheLastRow) {
  Picture picture = Blank640x200();
  picture.texts.push_back({160, 193, 2, 14, "  Beliebige Taste  "});
  PictureCells cells = DrawPictureInCells(picture);
  EXPECT_EQ(cells[24][24].character, U'B');
}

}  // namespace
}  // namespace antcalc
