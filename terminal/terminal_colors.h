// How a PC text attribute looks on a terminal: the 16 PC colours on the
// terminal's ANSI colours, or normal/bold/reverse on a monochrome terminal.
#pragma once

#include <cstdint>

namespace antcalc {

// What a cell is drawn with. Colours are ANSI numbers; -1 where the terminal
// has no colours.
struct Rendition {
  short foreground = -1;
  short background = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool operator==(const Rendition&) const = default;
};

// PC colour numbers run blue, green, red (bits 0-2); ANSI numbers run red,
// green, blue. The intensity bit is the same in both.
short PcToAnsiColor(int pcColor);

// `colorCount` is the terminal's number of colours: 16 or more shows bright
// foregrounds as colours 8-15, 8 shows them bold, fewer than 8 is monochrome.
// A blank shows only its background, so its foreground, bold and blink are
// left out: blanks then share one rendition per background.
Rendition RenditionFor(std::uint8_t attribute, int colorCount, bool blank);

}  // namespace antcalc
