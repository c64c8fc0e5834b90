#include "screens/screen_layout.h"

#include "console/console.h"
#include "screens/color_scheme.h"

namespace antcalc {

namespace {

constexpr char kTopLeft = '\xC9', kTopRight = '\xBB', kBottomLeft = '\xC8', kBottomRight = '\xBC',
               kHorizontal = '\xCD', kVertical = '\xBA';

void DrawHorizontal(int left, int right) {
  for (int x = left + 1; x <= right - 1; ++x) WriteCharacter(kHorizontal);
}

}  // namespace

void UseWholeScreen() {
  SetWindow(1, 1, kScreenColumns, kScreenRows);
}

void DrawFrame(int left, int top, int right, int bottom) {
  ApplyFrameColors();
  MoveCursor(left, top);
  WriteCharacter(kTopLeft);
  DrawHorizontal(left, right);
  MoveCursor(right, top);
  WriteCharacter(kTopRight);
  for (int r = top + 1; r <= bottom - 1; ++r) {
    MoveCursor(left, r);
    WriteCharacter(kVertical);
    MoveCursor(right, r);
    WriteCharacter(kVertical);
  }
  MoveCursor(left, bottom);
  WriteCharacter(kBottomLeft);
  DrawHorizontal(left, right);
  MoveCursor(right, bottom);
  WriteCharacter(kBottomRight);
}

void DrawScreenFrame() {
  DrawFrame(1, 1, kScreenColumns - 1, kScreenRows);
}

void WriteAt(int column, int row, std::string_view utf8) {
  MoveCursor(column, row);
  WriteText(utf8);
}

}  // namespace antcalc
