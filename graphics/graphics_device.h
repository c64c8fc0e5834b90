// The emulated PC graphics device: display adapters with their modes, a frame
// buffer at the mode's resolution, solid lines of two widths, rectangles,
// elliptical arcs, single pixels and bitmap text. Coordinates are device
// pixels, origin top-left, y downward; drawing is clipped to the screen.
// While the device is open the front end shows CurrentFrameBuffer().
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/adapter_modes.h"
#include "graphics/frame_buffer.h"
#include "graphics/picture.h"

namespace antcalc {

enum class DriverFamily { EgaVga, CgaMcga, Hercules, Att400, Ibm3270 };

// Line styles, widths and text settings as the drawing calls take them.
inline constexpr int kSolidLine = 0;
inline constexpr int kNormalWidth = 1;
inline constexpr int kThickWidth = 3;
inline constexpr int kDefaultFont = 0;
inline constexpr int kHorizontalText = 0;

// Which adapter detection reports; set by the front end (9 VGA until then).
// A code outside 1-10 makes detection fail: opening reports that code if it
// is negative, kAdapterNotFound otherwise.
void SetDetectedAdapter(int adapterKind);
// Detection asks this function instead, each time a device is opened, until
// SetDetectedAdapter is called again; the console points it at the front end.
using AdapterDetector = int (*)();
void SetAdapterDetector(AdapterDetector detector);

// Every driver family is built in; registering only answers the family's
// number and may be repeated.
int RegisterDisplayDriver(DriverFamily family);

// adapter: in 0 to detect or an AdapterKind to open that one; out the
// AdapterKind opened, or a negative code with the device left closed. mode:
// out the adapter's default mode. No driver files are read, so the directory
// is not used. Opening resets the drawing state: colour 15, background 0,
// solid normal lines, the 8 x 8 font at size 1, a cleared screen.
void OpenGraphicsDevice(int& adapter, int& mode, std::string_view driverDirectory);
// Switches to a mode of the open adapter and resets the drawing state as
// opening does; a mode the adapter does not have is ignored.
void SelectGraphicsMode(int mode);
void CloseGraphicsDevice();

// The largest x and y (width - 1, height - 1) of the open mode; of the last
// one after closing.
int DeviceMaxX();
int DeviceMaxY();

// Colours are indices of the 16-colour PC palette (taken modulo 16).
void SetDrawingColor(int color);
// The whole background takes the colour, including what is already drawn.
void SetBackgroundColor(int color);
// style: kSolidLine (the only style); pattern: unused; thickness: kNormalWidth
// or kThickWidth, any other value is ignored.
void SetLineWidth(int style, int pattern, int thickness);
// font: kDefaultFont; direction: kHorizontalText; size 1 gives 8 x 8 pixel
// cells, 2 gives 16 x 16, and so on.
void SetTextSize(int font, int direction, int size);

void DrawLine(int x1, int y1, int x2, int y2);
void DrawRectangle(int x1, int y1, int x2, int y2);
// Angles in whole degrees, 0 to the right, 90 up, counter-clockwise from
// startAngle to endAngle.
void DrawEllipseArc(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius);
void PlotPixel(int x, int y, int color);
// UTF-8 text, drawn as code page 437 with the top-left corner of its first
// cell at (x, y); only the glyphs' pixels are drawn, what passes the screen
// edge is cut there.
void DrawTextAt(int x, int y, std::string_view utf8);

// Drawing while the device is closed does nothing.
bool GraphicsDeviceOpen();
const FrameBuffer& CurrentFrameBuffer();

// The texts drawn since the device was opened or its mode changed, in order.
const std::vector<DeviceText>& DrawnTexts();

// What the device shows, for a front end: its pixels, the same drawing
// without the texts, and the texts.
const Picture& CurrentPicture();

}  // namespace antcalc
