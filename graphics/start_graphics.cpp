#include "graphics/start_graphics.h"

#include <cmath>
#include <optional>

#include "graphics/graphics_device.h"

namespace antcalc {

double XScale = 1.0;
double YScale = 1.0;
std::int16_t DrawColor = 15;

namespace {

// Scale factors such as 1.74 have no exact binary form, so a product that is
// a half in decimals (25 x 1.74 = 43.5) may come out a hair below it. The
// nudge, far below any real fraction of a canvas product, lets such halves
// round away from zero as they should.
int RoundHalfAway(double value) {
  constexpr double kNudge = 1e-9;
  return static_cast<int>(std::lround(value + (value < 0 ? -kNudge : kNudge)));
}

// How each adapter is set up; adapters without an entry keep the previous
// scale factors and colour.
struct AdapterSetup {
  std::optional<int> Mode;  // none: the default mode stays
  double XScale;
  double YScale;
  std::optional<int> Background;  // none: unchanged
  std::int16_t DrawColor;
};

std::optional<AdapterSetup> SetupFor(int adapter) {
  switch (adapter) {
    case kCgaAdapter:
    case kMcgaAdapter:
    case kAtt400Adapter:
      return AdapterSetup{kCgaMode640x200, 1.0, 1.0, std::nullopt, 15};
    case kEgaAdapter:
      return AdapterSetup{kEgaMode640x350, 1.0, 1.75, 1, 14};
    case kEgaMonoAdapter:
      return AdapterSetup{kEgaMonoMode640x350, 1.0, 1.75, std::nullopt, 15};
    case kVgaAdapter:
      return AdapterSetup{kVgaMode640x480, 1.0, 2.4, 1, 14};
    case kHerculesAdapter:
      return AdapterSetup{std::nullopt, 1.125, 1.74, std::nullopt, 15};
    case kPc3270Adapter:
      return AdapterSetup{std::nullopt, 1.125, 1.75, std::nullopt, 15};
    default:
      return std::nullopt;
  }
}

}  // namespace

int CanvasX(double cx) {
  return RoundHalfAway(cx * XScale);
}

int CanvasY(double cy) {
  return RoundHalfAway(cy * YScale);
}

void CanvasText(int cx, int cy, std::string_view utf8) {
  DrawTextAt(CanvasX(cx), CanvasY(cy), utf8);
}

void CanvasLine(int cx1, int cy1, int cx2, int cy2) {
  DrawLine(CanvasX(cx1), CanvasY(cy1), CanvasX(cx2), CanvasY(cy2));
}

void StartGraphics() {
  RegisterDisplayDriver(DriverFamily::EgaVga);
  RegisterDisplayDriver(DriverFamily::CgaMcga);
  RegisterDisplayDriver(DriverFamily::Hercules);
  RegisterDisplayDriver(DriverFamily::Att400);
  RegisterDisplayDriver(DriverFamily::Ibm3270);

  int adapter = 0;
  int mode = 0;
  OpenGraphicsDevice(adapter, mode, "");

  if (const std::optional<AdapterSetup> setup = SetupFor(adapter)) {
    if (setup->Mode) SelectGraphicsMode(*setup->Mode);
    XScale = setup->XScale;
    YScale = setup->YScale;
    // After the mode change, which resets the background.
    if (setup->Background) SetBackgroundColor(*setup->Background);
    DrawColor = setup->DrawColor;
  }

  const int maxX = DeviceMaxX();
  const int maxY = DeviceMaxY();
  SetDrawingColor(DrawColor);
  SetLineWidth(kSolidLine, 0, kThickWidth);
  DrawRectangle(0, 0, maxX, maxY);
}

}  // namespace antcalc
