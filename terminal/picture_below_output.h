// A picture printed by the command line below what it printed before, on
// the terminal standard output goes to, outside curses: the terminal asked
// what it shows (kitty graphics, iTerm2 inline images, sixel), the picture
// drawn at the terminal's size in pixels and sent as an image that scrolls
// with the output, else drawn in text cells laid out for the window, with
// plain escape sequences. A terminal whose description reads no escape
// sequences (dumb, a VT52, an unknown TERM) is not asked and gets the cells
// as plain characters. The cursor is left on a fresh
// line below it; the terminal's modes are given back as they were.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "graphics/rgb_image.h"
#include "terminal/cell_canvas.h"

namespace antcalc {

struct PictureForOutput {
  double aspect = 1;  // width / height
  // The colours an image of it is reduced to: the first `paletteSize` of
  // `palette`.
  std::array<Rgb, 16> palette = kPcPalette;
  int paletteSize = 16;
  // The picture as pixels of exactly `width` x `height`; nothing where it
  // cannot be drawn.
  std::function<std::optional<RgbImage>(int width, int height)> pixels;
  // The picture laid out for text cells: at most `columns` x `rows` (the
  // window less the rows kept for the prompt), in the terminal's
  // `colorCount` colours, braille dots or (where `braille` is false) half
  // blocks; no rows where it cannot be drawn.
  std::function<CellRows(int columns, int rows, int colorCount, bool braille)> cells;
  // The least width in pixels at which its smallest text is legible: an
  // image that would be narrower is drawn in text cells instead.
  int leastPixelWidth = 0;
};

struct PictureOutcome {
  bool shown = false;  // false: it could not be drawn, or the terminal went away
  int signal = 0;      // an ending signal that came meanwhile: the caller ends by it
  // The terminal shows pixels, but its window gave the image too few of
  // them for its smallest text: it was drawn in the cells instead.
  bool cellsForSmallWindow = false;
  // TERM is unset or names no description: the terminal was not asked, and
  // the cells are plain text.
  bool unknownTerminal = false;
};

// `utf8`: the locale's character set is UTF-8 (else the cells are ASCII).
PictureOutcome ShowPictureBelowOutput(const PictureForOutput& picture, bool utf8);

}  // namespace antcalc
