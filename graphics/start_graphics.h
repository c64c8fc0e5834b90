// Switching to graphics for one diagram, and the reference canvas on which
// every diagram is laid out.
#pragma once

#include <cstdint>
#include <string_view>

namespace antcalc {

// The design space of the diagrams: 640 x 200 units, origin top-left, y down.
struct CanvasSize {
  int Width;
  int Height;
};
inline constexpr CanvasSize ReferenceCanvas{640, 200};

// Device pixels per canvas unit across and down, and the colour of the frame
// and of the diagrams. Only StartGraphics writes them; they keep their values
// after the device is closed. Before the first start-up they hold the
// 640 x 200 identity and colour 15.
extern double XScale;
extern double YScale;
extern std::int16_t DrawColor;

// Device x and y of a canvas coordinate (radii likewise): the product with the
// scale factor rounded to the nearest whole number, halves away from zero.
int CanvasX(double cx);
int CanvasY(double cy);

// Drawing at canvas coordinates: a text by its top-left corner, a line.
void CanvasText(int cx, int cy, std::string_view utf8);
void CanvasLine(int cx1, int cy1, int cx2, int cy2);

// Opens graphics on the detected adapter in the mode that suits it, sets the
// scale factors and DrawColor, selects DrawColor and thick solid lines, and
// frames the screen. The device stays open; the diagram closes it.
void StartGraphics();

}  // namespace antcalc
