#include "terminal/inline_image.h"

#include <algorithm>
#include <cmath>

namespace antcalc {

namespace {

constexpr int kSixelBand = 6;

int CeilDiv(int a, int b) {
  return (a + b - 1) / b;
}

}  // namespace

PictureProtocol ChooseInlineProtocol(const TerminalGraphics& graphics, std::string_view termProgram,
                                     bool insideMultiplexer) {
  const PictureProtocol chosen = ChooseProtocol(graphics);
  if (insideMultiplexer || chosen == PictureProtocol::Kitty) return chosen;
  if (graphics.version.starts_with("WezTerm") || termProgram == "iTerm.app" ||
      termProgram == "WezTerm")
    return PictureProtocol::Iterm2;
  return chosen;
}

InlineImage LayOutInlineImage(double aspect, int columns, int rows, CellPixels cell, int maxWidth,
                              int maxHeight, PictureProtocol protocol) {
  InlineImage image;
  if (aspect <= 0 || columns <= 0 || rows < 2 || cell.width <= 0 || cell.height <= 0) return image;
  const double roomWidth = static_cast<double>(columns) * cell.width;
  const double roomHeight = static_cast<double>(rows - 1) * cell.height;
  double width = roomWidth, height = roomWidth / aspect;
  if (height > roomHeight) {
    height = roomHeight;
    width = roomHeight * aspect;
  }
  const bool sixel = protocol == PictureProtocol::Sixel;
  // The terminal's limit and the pixel bound, keeping the shape.
  ImageSize size = FitImage(1, 1, {static_cast<int>(width), static_cast<int>(height)},
                            sixel ? maxWidth : 0, sixel ? maxHeight : 0);
  if (sixel && size.height >= kSixelBand) size.height = size.height / kSixelBand * kSixelBand;
  image.size = size;
  image.columns = std::min(columns, CeilDiv(size.width, cell.width));
  image.rows = std::min(rows - 1, CeilDiv(size.height, cell.height));
  return image;
}

std::string BeforeInlineImage(int rows) {
  if (rows <= 0) return "\r";
  // Line feeds scroll where the room is below the screen; CSI A moves back
  // up without scrolling; DECSC saves the corner.
  return "\r" + std::string(static_cast<std::size_t>(rows), '\n') + "\x1b[" + std::to_string(rows) +
         "A\x1b"
         "7";
}

std::string AfterInlineImage(int rows) {
  if (rows <= 0) return "\r\n";
  // DECRC back to the corner, then down past the room (CSI B stops at the
  // last row, which the room never covers).
  return "\x1b"
         "8\x1b[" +
         std::to_string(rows) + "B\r";
}

}  // namespace antcalc
