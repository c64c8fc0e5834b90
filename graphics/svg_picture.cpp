#include "graphics/svg_picture.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "text/cp437.h"

namespace antcalc {

namespace {

std::string Color(const FrameBuffer& frame, int index) {
  const Rgb& c = frame.Palette[static_cast<std::size_t>(index & 15)];
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", c.Red, c.Green, c.Blue);
  return text;
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

std::string Escaped(const std::string& utf8) {
  std::string out;
  for (char c : utf8) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// A pixel (x, y) covers [x, x + 1) x [y, y + 1): strokes run through the
// pixels' middles.
std::string Stroke(const FrameBuffer& frame, const DeviceStroke& s) {
  const std::string color = Color(frame, s.color);
  switch (s.kind) {
    case DeviceStroke::Kind::Pixel:
      return "<rect x=\"" + std::to_string(s.x1) + "\" y=\"" + std::to_string(s.y1) +
             "\" width=\"1\" height=\"1\" fill=\"" + color + "\"/>\n";
    case DeviceStroke::Kind::Line:
      return "<line x1=\"" + Number(s.x1 + 0.5) + "\" y1=\"" + Number(s.y1 + 0.5) + "\" x2=\"" +
             Number(s.x2 + 0.5) + "\" y2=\"" + Number(s.y2 + 0.5) + "\" stroke=\"" + color +
             "\" stroke-width=\"" + std::to_string(s.thickness) +
             "\" stroke-linecap=\"square\"/>\n";
    case DeviceStroke::Kind::Arc: {
      const double cx = s.x1 + 0.5, cy = s.y1 + 0.5, rx = s.x2, ry = s.y2;
      const int sweep = s.endAngle - s.startAngle;
      if (sweep >= 360 || sweep <= -360)
        return "<ellipse cx=\"" + Number(cx) + "\" cy=\"" + Number(cy) + "\" rx=\"" + Number(rx) +
               "\" ry=\"" + Number(ry) + "\" fill=\"none\" stroke=\"" + color +
               "\" stroke-width=\"" + std::to_string(s.thickness) + "\"/>\n";
      const auto point = [&](int degrees, double& x, double& y) {
        const double a = degrees * std::numbers::pi / 180;
        x = cx + rx * std::cos(a);
        y = cy - ry * std::sin(a);  // counter-clockwise with y downward
      };
      double x0, y0, x1, y1;
      point(s.startAngle, x0, y0);
      point(s.endAngle, x1, y1);
      const int span = ((sweep % 360) + 360) % 360;
      return "<path d=\"M " + Number(x0) + " " + Number(y0) + " A " + Number(rx) + " " +
             Number(ry) + " 0 " + (span > 180 ? "1" : "0") + " 0 " + Number(x1) + " " + Number(y1) +
             "\" fill=\"none\" stroke=\"" + color + "\" stroke-width=\"" +
             std::to_string(s.thickness) + "\"/>\n";
    }
  }
  return {};
}

}  // namespace

std::string PictureSvg(const Picture& picture) {
  const FrameBuffer& frame = picture.frame;
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(frame.Width) +
         "\" height=\"" + std::to_string(frame.Height) + "\" viewBox=\"0 0 " +
         std::to_string(frame.Width) + " " + std::to_string(frame.Height) + "\">\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"" + Color(frame, frame.Background) + "\"/>\n";
  for (const DeviceStroke& stroke : picture.strokes) svg += Stroke(frame, stroke);
  // Each text in its cells: a monospaced font, its run fitted to the cells.
  for (const DeviceText& text : picture.texts) {
    const int cell = 8 * text.Size;
    const std::string characters = Cp437ToUtf8(text.Characters);
    svg += "<text x=\"" + std::to_string(text.X) + "\" y=\"" +
           std::to_string(text.Y + cell - text.Size) +
           "\" font-family=\"DejaVu Sans Mono, monospace\" font-size=\"" + std::to_string(cell) +
           "\" textLength=\"" + std::to_string(cell * static_cast<int>(text.Characters.size())) +
           "\" lengthAdjust=\"spacingAndGlyphs\" xml:space=\"preserve\" fill=\"" +
           Color(frame, text.Color) + "\">" + Escaped(characters) + "</text>\n";
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace antcalc
