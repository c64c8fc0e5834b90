// The graphics device: which adapter is open in which mode, the drawing state,
// and the operations that draw through the raster primitives onto the frame
// buffer.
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
  FrameBuffer Picture;
  FrameBuffer Lines;  // the same drawing without its texts
  Pen LinePen;
  int TextSize = 1;
  std::vector<DeviceText> Texts;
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
  device.Picture = MakeFrameBuffer(size.Width, size.Height, 0);
  device.Lines = device.Picture;
  device.LinePen = Pen{15, kNormalWidth};
  device.TextSize = 1;
  device.Texts.clear();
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
  return Device().Picture.Width - 1;
}

int DeviceMaxY() {
  return Device().Picture.Height - 1;
}

void SetDrawingColor(int color) {
  if (Device().Open) Device().LinePen.Color = ColorIndex(color);
}

void SetBackgroundColor(int color) {
  if (!Device().Open) return;
  ChangeBackground(Device().Picture, ColorIndex(color));
  ChangeBackground(Device().Lines, ColorIndex(color));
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
  RasterLine(device.Picture, x1, y1, x2, y2, device.LinePen);
  RasterLine(device.Lines, x1, y1, x2, y2, device.LinePen);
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
  RasterEllipseArc(device.Picture, x, y, startAngle, endAngle, xRadius, yRadius, device.LinePen);
  RasterEllipseArc(device.Lines, x, y, startAngle, endAngle, xRadius, yRadius, device.LinePen);
}

void PlotPixel(int x, int y, int color) {
  GraphicsDevice& device = Device();
  if (!device.Open) return;
  SetPixel(device.Picture, x, y, ColorIndex(color));
  SetPixel(device.Lines, x, y, ColorIndex(color));
}

void DrawTextAt(int x, int y, std::string_view utf8) {
  GraphicsDevice& device = Device();
  if (!device.Open) return;
  DeviceText text{x, y, device.TextSize, device.LinePen.Color, Utf8ToCp437(utf8)};
  RasterText(device.Picture, x, y, text.Characters, text.Color, text.Size);
  device.Texts.push_back(std::move(text));
}

bool GraphicsDeviceOpen() {
  return Device().Open;
}

const FrameBuffer& CurrentFrameBuffer() {
  return Device().Picture;
}

const std::vector<DeviceText>& DrawnTexts() {
  return Device().Texts;
}

Picture CurrentPicture() {
  const GraphicsDevice& device = Device();
  return Picture{device.Picture, device.Lines, device.Texts};
}

}  // namespace antcalc
