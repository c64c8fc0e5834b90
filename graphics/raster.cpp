#include "graphics/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "graphics/font8x8.h"

namespace antcalc {

namespace {

// Bresenham's line algorithm over all octants, shifted by (ox, oy). The error
// term works in 64 bits so that far-off end points cannot overflow it.
void BresenhamLine(FrameBuffer& picture, int x1, int y1, int x2, int y2, int ox, int oy,
                   std::uint8_t color) {
  const long long dx = std::llabs(static_cast<long long>(x2) - x1);
  const long long dy = -std::llabs(static_cast<long long>(y2) - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  long long error = dx + dy;
  int x = x1;
  int y = y1;
  while (true) {
    SetPixel(picture, x + ox, y + oy, color);
    if (x == x2 && y == y2) break;
    const long long twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += sx;
    }
    if (twice <= dx) {
      error += dx;
      y += sy;
    }
  }
}

// Whether a pixel at parameter angle `angle` (degrees) lies on the arc that
// starts at `start` and spans `span` degrees counter-clockwise.
bool OnArc(double angle, double start, double span) {
  constexpr double kSlack = 1e-9;  // pixels exactly at an end belong to the arc
  double offset = angle - start;
  while (offset < -kSlack) offset += 360.0;
  while (offset >= 360.0 - kSlack) offset -= 360.0;
  return offset <= span + kSlack;
}

}  // namespace

void RasterLine(FrameBuffer& picture, int x1, int y1, int x2, int y2, const Pen& pen) {
  BresenhamLine(picture, x1, y1, x2, y2, 0, 0, pen.Color);
  if (pen.Thickness < 3) return;
  const bool mostlyHorizontal =
      std::llabs(static_cast<long long>(x2) - x1) >= std::llabs(static_cast<long long>(y2) - y1);
  for (const int side : {-1, 1}) {
    if (mostlyHorizontal) {
      BresenhamLine(picture, x1, y1, x2, y2, 0, side, pen.Color);
    } else {
      BresenhamLine(picture, x1, y1, x2, y2, side, 0, pen.Color);
    }
  }
}

// Zingl's integer ellipse algorithm ("A Rasterizing Algorithm for Drawing
// Curves"): one quadrant from (-rx, 0) to (0, ry) by the error of the implicit
// ellipse equation, mirrored into all four; the flat-ellipse tail finishes the
// tips. It meets the four extreme points exactly. Each pixel is kept when its
// parameter angle lies on the arc.
void RasterEllipseArc(FrameBuffer& picture, int cx, int cy, int startAngle, int endAngle, int rx,
                      int ry, const Pen& pen) {
  // Radii beyond any screen are capped so the error terms stay in range.
  constexpr long long kMaxRadius = 1 << 16;
  const long long a = std::min(std::llabs(static_cast<long long>(rx)), kMaxRadius);
  const long long b = std::min(std::llabs(static_cast<long long>(ry)), kMaxRadius);
  const long long sweep = static_cast<long long>(endAngle) - startAngle;
  const bool whole = sweep >= 360 || sweep <= -360;
  const double span = static_cast<double>(((sweep % 360) + 360) % 360);
  const double start = static_cast<double>(((startAngle % 360) + 360) % 360);
  // A flat ellipse still has directions: a zero radius counts as one.
  const double scaleX = static_cast<double>(a > 0 ? a : 1);
  const double scaleY = static_cast<double>(b > 0 ? b : 1);

  const auto plot = [&](long long px, long long py) {  // py grows downward
    if (!whole) {
      const double angle =
          std::atan2(static_cast<double>(-py) * scaleX, static_cast<double>(px) * scaleY) * 180.0 /
          std::numbers::pi;
      if (!OnArc(angle < 0 ? angle + 360.0 : angle, start, span)) return;
    }
    const int x = static_cast<int>(cx + px);
    const int y = static_cast<int>(cy + py);
    SetPixel(picture, x, y, pen.Color);
    if (pen.Thickness < 3) return;
    // Thick: widen across the curve, as for lines; where the normal
    // (px / a^2, py / b^2) points more sideways the curve runs up and down.
    const bool runsVertically = std::llabs(px) * b * b > std::llabs(py) * a * a;
    for (const int side : {-1, 1}) {
      if (runsVertically) {
        SetPixel(picture, x + side, y, pen.Color);
      } else {
        SetPixel(picture, x, y + side, pen.Color);
      }
    }
  };

  long long x = -a;
  long long y = 0;
  long long step = b * b;
  long long error = x * (2 * step + x) + step;
  do {
    plot(-x, y);
    plot(x, y);
    plot(x, -y);
    plot(-x, -y);
    step = 2 * error;
    if (step >= (x * 2 + 1) * b * b) error += (++x * 2 + 1) * b * b;
    if (step <= (y * 2 + 1) * a * a) error += (++y * 2 + 1) * a * a;
  } while (x <= 0);
  while (y++ < b) {
    plot(0, y);
    plot(0, -y);
  }
}

void RasterText(FrameBuffer& picture, int x, int y, std::string_view cp437, std::uint8_t color,
                int size) {
  const int scale = size < 1 ? 1 : size;
  int left = x;
  for (const char c : cp437) {
    const Glyph8x8& glyph = kFont8x8[static_cast<unsigned char>(c)];
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 8; ++column) {
        if ((glyph[row] & (0x80 >> column)) == 0) continue;
        for (int dy = 0; dy < scale; ++dy) {
          for (int dx = 0; dx < scale; ++dx) {
            SetPixel(picture, left + column * scale + dx, y + row * scale + dy, color);
          }
        }
      }
    }
    left += 8 * scale;
  }
}

}  // namespace antcalc
