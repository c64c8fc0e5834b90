#include "screens/color_scheme.h"

#include "console/console.h"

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

}  // namespace antcalc
