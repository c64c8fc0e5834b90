// The graphics device: which adapter is open in which mode, the drawing state,
// and the operations that draw through the raster primitives onto the frame
// buffer.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "graphics/adapter_modes.h"
#include "graphics/graphics_device.h"
#include "graphics/raster.h"
#include "text/cp437.h"

namespace antcalc {

namespace {

struct GraphicsDevice {
  bool Open = false;
  int Adapter = 0;
  int Mode = 0;
  antcalc::Picture Drawing;  // its pixels, its lines alone, its texts
  Pen LinePen;
  int TextSize = 1;
};

GraphicsDevice& Device() {
  static GraphicsDevice device;
  return device;
}

int& DetectedAdapter() {
  static int adapter = kVgaAdapter;
  return adapter;
}

std::uint8_t ColorIndex(int color) {
  return static_cast<std::uint8_t>(color & 0x0F);
}

// Every mode shows the 16 PC colours, so the highest colour is 15.
void ResetDrawingState(GraphicsDevice& device, Resolution size) {
  // A picture of the same size is cleared where it stands.
  for (FrameBuffer* picture : {&device.Drawing.frame, &device.Drawing.lines}) {
    if (picture->Width == size.Width && picture->Height == size.Height) {
      std::fill(picture->Pixels.begin(), picture->Pixels.end(), 0);
      picture->Background = 0;
      picture->Palette = kPcPalette;
    } else {
      *picture = MakeFrameBuffer(size.Width, size.Height, 0);
    }
  }
  device.LinePen = Pen{15, kNormalWidth};
  device.TextSize = 1;
  device.Drawing.texts.clear();
  device.Drawing.strokes.clear();
}

}  // namespace

static AdapterDetector& Detector() {
  static AdapterDetector detector = nullptr;
  return detector;
}

void SetDetectedAdapter(int adapterKind) {
  DetectedAdapter() = adapterKind;
  Detector() = nullptr;
}

void SetAdapterDetector(AdapterDetector detector) {
  Detector() = detector;
}

int RegisterDisplayDriver(DriverFamily family) {
  return static_cast<int>(family);
}

void OpenGraphicsDevice(int& adapter, int& mode, std::string_view /*driverDirectory*/) {
  GraphicsDevice& device = Device();
  const int detected = Detector() ? Detector()() : DetectedAdapter();
  const int wanted = adapter == 0 ? detected : adapter;
  const int defaultMode = DefaultMode(wanted);
  if (defaultMode < 0) {
    device.Open = false;
    adapter = wanted < 0 ? wanted : kAdapterNotFound;
    return;
  }
  device.Open = true;
  device.Adapter = wanted;
  device.Mode = defaultMode;
  ResetDrawingState(device, *ModeResolution(wanted, defaultMode));
  adapter = wanted;
  mode = defaultMode;
}

void SelectGraphicsMode(int mode) {
  GraphicsDevice& device = Device();
  if (!device.Open) return;
  const std::optional<Resolution> size = ModeResolution(device.Adapter, mode);
  if (!size) return;
  device.Mode = mode;
  ResetDrawingState(device, *size);
}

void CloseGraphicsDevice() {
  Device().Open = false;
}

int DeviceMaxX() {
  return Device().Drawing.frame.Width - 1;
}

int DeviceMaxY() {
  return Device().Drawing.frame.Height - 1;
}

void SetDrawingColor(int color) {
  if (Device().Open) Device().LinePen.Color = ColorIndex(color);
}

void SetBackgroundColor(int color) {
  GraphicsDevice& device = Device();
  if (!device.Open) return;
  for (FrameBuffer* picture : {&device.Drawing.frame, &device.Drawing.lines}) {
    // Nothing drawn yet: the whole picture is background.
    if (device.Drawing.strokes.empty() && device.Drawing.texts.empty()) {
      std::fill(picture->Pixels.begin(), picture->Pixels.end(), ColorIndex(color));
      picture->Background = ColorIndex(color);
    } else {
      ChangeBackground(*picture, ColorIndex(color));
    }
  }
}

void SetLineWidth(int /*style*/, int /*pattern*/, int thickness) {
  if (!Device().Open) return;
  if (thickness == kNormalWidth || thickness == kThickWidth) Device().LinePen.Thickness = thickness;
}

void SetTextSize(int /*font*/, int /*direction*/, int size) {
  if (Device().Open && size >= 1) Device().TextSize = size;
}

void DrawLine(int x1, int y1, int x2, int y2) {
  GraphicsDevice& device = Device();
  if (!device.Open) return;
  RasterLine(device.Drawing.frame, x1, y1, x2, y2, device.LinePen);
  RasterLine(device.Drawing.lines, x1, y1, x2, y2, device.LinePen);
  device.Drawing.strokes.push_back({DeviceStroke::Kind::Line, x1, y1, x2, y2, 0, 0,
                                    device.LinePen.Color, device.LinePen.Thickness});
}

void DrawRectangle(int x1, int y1, int x2, int y2) {
  DrawLine(x1, y1, x2, y1);
  DrawLine(x2, y1, x2, y2);
  DrawLine(x2, y2, x1, y2);
  DrawLine(x1, y2, x1, y1);
}

void DrawEllipseArc(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius) {
  GraphicsDevice& device = Device();
  if (!device.Open) return;
  RasterEllipseArc(device.Drawing.frame, x, y, startAngle, endAngle, xRadius, yRadius,
                   device.LinePen);
  RasterEllipseArc(device.Drawing.lines, x, y, startAngle, endAngle, xRadius, yRadius,
                   device.LinePen);
  device.Drawing.strokes.push_back({DeviceStroke::Kind::Arc, x, y, xRadius, yRadius, startAngle,
                                    endAngle, device.LinePen.Color, device.LinePen.Thickness});
}

void PlotPixel(int x, int y, int color) {
  GraphicsDevice& device = Device();
  if (!device.Open) return;
  SetPixel(device.Drawing.frame, x, y, ColorIndex(color));
  SetPixel(device.Drawing.lines, x, y, ColorIndex(color));
  device.Drawing.strokes.push_back(
      {DeviceStroke::Kind::Pixel, x, y, x, y, 0, 0, ColorIndex(color), 1});
}

void DrawTextAt(int x, int y, std::string_view utf8) {
  GraphicsDevice& device = Device();
  if (!device.Open) return;
  DeviceText text{x, y, device.TextSize, device.LinePen.Color, Utf8ToCp437(utf8)};
  RasterText(device.Drawing.frame, x, y, text.Characters, text.Color, text.Size);
  device.Drawing.texts.push_back(std::move(text));
}

bool GraphicsDeviceOpen() {
  return Device().Open;
}

const FrameBuffer& CurrentFrameBuffer() {
  return Device().Drawing.frame;
}

const std::vector<DeviceText>& DrawnTexts() {
  return Device().Drawing.texts;
}

const Picture& CurrentPicture() {
  return Device().Drawing;
}

}  // namespace antcalc
