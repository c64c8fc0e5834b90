#include "shell/screen_kit.h"

namespace antcalc {

std::array<Attribute, 8> ColorScheme{};

namespace {

enum class ModeClass { Blue, Black, Neither };

ModeClass ClassOf(int mode) {
  switch (mode) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 9:
      return ModeClass::Blue;
    case 5:
    case 7:
    case 8:
    case 10:
      return ModeClass::Black;
    default:
      return ModeClass::Neither;
  }
}

constexpr std::array<Attribute, 8> kBlueScheme{0, 0x0F, 0x07, 0x1F, 0x1E, 0x20, 0x4F, 0x70};
constexpr std::array<Attribute, 8> kBlackScheme{0, 0x0F, 0x02, 0x0F, 0x0F, 0x0F, 0x0F, 0x70};

constexpr char kTopLeft = '\xC9', kTopRight = '\xBB', kBottomLeft = '\xC8', kBottomRight = '\xBC',
               kHorizontal = '\xCD', kVertical = '\xBA';

void DrawHorizontal(int left, int right) {
  for (int x = left + 1; x <= right - 1; ++x) WriteCharacter(kHorizontal);
}

}  // namespace

int GetVideoMode() {
  return DisplayMode();
}

void InitColorScheme() {
  ClearWindow();
  switch (ClassOf(GetVideoMode())) {
    case ModeClass::Blue:
      ColorScheme = kBlueScheme;
      CurrentAttribute() = 0x1F;
      ClearWindow();
      break;
    case ModeClass::Black:
      ColorScheme = kBlackScheme;
      CurrentAttribute() = 0x0F;
      ClearWindow();
      break;
    case ModeClass::Neither:
      break;
  }
}

void ApplyFrameColors() {
  switch (ClassOf(GetVideoMode())) {
    case ModeClass::Blue:
      CurrentAttribute() = 0x1E;
      break;
    case ModeClass::Black:
      CurrentAttribute() = 0x0F;
      break;
    case ModeClass::Neither:
      break;
  }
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

char ConfirmBox(std::string_view question, int column, OuterFrame outerFrame) {
  SetWindow(1, 1, 80, 25);
  ClearWindow();
  if (outerFrame == OuterFrame::With) DrawFrame(1, 1, 79, 25);
  DrawFrame(20, 8, 60, 12);
  SetWindow(21, 9, 59, 11);
  MoveCursor(column, 2);
  CurrentAttribute() = ColorScheme[7];
  WriteText(question);
  ApplyFrameColors();
  return UpperCase(GetKey());
}

}  // namespace antcalc
