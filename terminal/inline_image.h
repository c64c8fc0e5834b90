// A picture printed among a command's output, below its text: the way the
// terminal shows it, its size on the terminal and the sequences around it
// that keep the cursor on a fresh line below it.
#pragma once

#include <string>
#include <string_view>

#include "terminal/picture_placement.h"
#include "terminal/terminal_graphics.h"

namespace antcalc {

// The way the terminal shows the picture: as the dialogue chooses, and
// iTerm2 inline images also where TERM_PROGRAM names iTerm2 or WezTerm or
// the terminal calls itself WezTerm, unless a multiplexer is between (it
// passes no such image).
PictureProtocol ChooseInlineProtocol(const TerminalGraphics& graphics, std::string_view termProgram,
                                     bool insideMultiplexer);

// An image of `aspect` (width / height) on a terminal of `columns` x `rows`
// cells: as wide as the window, as high as all rows but the last (which
// keeps the cursor below it) allow, keeping its shape, within the largest
// sixel image (when given) and a bound on the pixel count. A sixel image
// has whole bands of six rows.
struct InlineImage {
  ImageSize size;
  int columns = 0, rows = 0;  // the cells it covers
};
InlineImage LayOutInlineImage(double aspect, int columns, int rows, CellPixels cell, int maxWidth,
                              int maxHeight, PictureProtocol protocol);

// Before the image: room made for its `rows` below the cursor (scrolling
// the output up where it must), the cursor back at the room's top-left and
// saved there. After it: the cursor on the line below the room, whatever
// the image did with it.
std::string BeforeInlineImage(int rows);
std::string AfterInlineImage(int rows);

}  // namespace antcalc
