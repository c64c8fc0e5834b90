// What the terminal can show besides text, found by asking it: XTVERSION,
// the sixel geometry query, the cell size and the window size in pixels, the
// colours of its 16 ANSI colour numbers (only read, never set),
// then the kitty graphics query, each time with the device attributes query
// last as the sentinel, since every terminal answers that one.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "graphics/frame_buffer.h"

namespace antcalc {

enum class PictureProtocol { Cells, Sixel, Kitty, Iterm2 };

struct TerminalGraphics {
  bool answered = false;                  // the device attributes reply arrived
  bool sixel = false;                     // device attributes list 4
  bool kitty = false;                     // the kitty graphics query was answered OK
  std::string version;                    // XTVERSION reply, e.g. "XTerm(379)"
  int cellWidth = 0, cellHeight = 0;      // pixels of one cell, when told
  int windowWidth = 0, windowHeight = 0;  // pixels of the text area, when told
  int sixelWidth = 0, sixelHeight = 0;    // largest sixel image, when told
  // The terminal's 16 ANSI colours, where it told them (OSC 4).
  std::array<std::optional<Rgb>, 16> ansiColors;
};

// The queries, in the order they are sent; each set ends with the sentinel.
std::string GraphicsQueries();
// Sent only where no multiplexer shows an unknown string (tmux makes it the
// pane title).
std::string KittyGraphicsQuery();
// The cell size alone, for a later diagram.
std::string CellSizeQuery();

// Takes the replies out of `bytes` (what the terminal sent so far) into
// `graphics`; bytes that are no reply (keys typed meanwhile) are moved to
// `keys` once they cannot start a reply. Returns true once the sentinel
// arrived.
bool ParseGraphicsReplies(std::string& bytes, TerminalGraphics& graphics, std::string& keys);

// The way pictures are shown, best first: kitty graphics, iTerm2 inline
// images, sixel, else the picture drawn in the text cells.
PictureProtocol ChooseProtocol(const TerminalGraphics& graphics);

}  // namespace antcalc
