// How a PC text attribute looks on a terminal: the 16 PC colours as exact as
// the terminal allows without touching its palette, or normal/bold/reverse
// on a monochrome terminal.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "graphics/frame_buffer.h"

namespace antcalc {

// The colour counts that choose a mapping: fewer than 8 is monochrome, 8
// shows bright foregrounds bold, 16 the ANSI colours, 256 the xterm colour
// cube and grey ramp, kDirectColors the RGB values themselves.
inline constexpr int kDirectColors = 1 << 24;

// The mapping for a terminal description's number of colours (terminfo's
// "colors"): 0, 8, 16, 256 or kDirectColors.
int ColorCountOf(int terminalColors);

// What a cell is drawn with. Colours are the terminal's numbers (see
// TerminalColor); -1 where the terminal has no colours.
struct Rendition {
  int foreground = -1;
  int background = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool operator==(const Rendition&) const = default;
};

// PC colour numbers run blue, green, red (bits 0-2); ANSI numbers run red,
// green, blue. The intensity bit is the same in both.
short PcToAnsiColor(int pcColor);

// The terminal's number for a PC colour: ANSI 0-15 with 16 colours or fewer
// (their look is the user's choice), the nearest entry of the 256-colour
// cube or grey ramp with 256 (PC blue #0000AA is 19, #0000AF), the RGB value
// with direct colour.
int TerminalColor(int pcColor, int colorCount);

// The colour the terminal shows for a PC colour as far as the program can
// know it: what its number stands for with 256 or direct colours; with 16
// or 8, the colour of its ANSI number where the terminal told it
// (`ansiColors`), else the PC's own. Pictures use these, so they match the
// text around them.
Rgb ShownColor(int pcColor, int colorCount,
               const std::array<std::optional<Rgb>, 16>& ansiColors = {});

// `colorCount` is the terminal's number of colours: 16 or more shows bright
// foregrounds as colours of their own, 8 shows them bold, fewer than 8 is
// monochrome. A blank shows only its background, so its foreground, bold and
// blink are left out: blanks then share one rendition per background.
Rendition RenditionFor(std::uint8_t attribute, int colorCount, bool blank);

// The same for a PC foreground and background colour (0-15 each) without
// blink, as pictures drawn in cells give them: with 16 colours or more a
// bright background is a colour of its own, with 8 it is its base colour.
Rendition RenditionForColors(int foreground, int background, int colorCount, bool blank);

}  // namespace antcalc
