// What the terminal can show besides text, found by asking it: XTVERSION,
// the sixel geometry query, the cell size and the window size in pixels, the
// colours of its 16 ANSI colour numbers and its default text and ground
// colours (only read, never set),
// then the kitty graphics query, each time with the device attributes query
// last as the sentinel, since every terminal answers that one.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "graphics/frame_buffer.h"

namespace antcalc {

enum class PictureProtocol { Cells, Sixel, Kitty, Iterm2 };

struct TerminalGraphics {
  bool answered = false;                  // the device attributes reply arrived
  int attributeReplies = 0;               // device attributes replies so far
  bool sixel = false;                     // device attributes list 4
  bool kitty = false;                     // the kitty graphics query was answered OK
  std::string version;                    // XTVERSION reply, e.g. "XTerm(379)"
  int cellWidth = 0, cellHeight = 0;      // pixels of one cell, when told
  int windowWidth = 0, windowHeight = 0;  // pixels of the text area, when told
  int sixelWidth = 0, sixelHeight = 0;    // largest sixel image, when told
  // The terminal's 16 ANSI colours, where it told them (OSC 4).
  std::array<std::optional<Rgb>, 16> ansiColors;
  // Its default text and ground colours, where it told them (OSC 10, 11).
  std::optional<Rgb> foreground, background;
};

// The queries, in the order they are sent; each set ends with the sentinel.
std::string GraphicsQueries();
// Sent only where no multiplexer shows an unknown string (tmux makes it the
// pane title).
std::string KittyGraphicsQuery();
// What a font change alters, for each later diagram: the cell size and the
// text area in pixels, and the sixel geometry where sixel images are sent
// (others need not see a query they do not know).
std::string PixelSizeQueries(bool sixelGeometry);

// Takes the replies out of `bytes` (what the terminal sent so far) into
// `graphics`; bytes that are no reply (keys typed meanwhile) are moved to
// `keys` once they cannot start a reply. Returns true once the sentinel
// arrived.
bool ParseGraphicsReplies(std::string& bytes, TerminalGraphics& graphics, std::string& keys);

// The asking over a link of any speed: each set of queries ends with the
// sentinel, and the terminal answers them in order, so the n-th device
// attributes reply closes the n-th set. Replies that come after the wait
// still count: they tell what the terminal can do at the next diagram.
struct TerminalProbe {
  TerminalGraphics graphics;
  int sentinelsSent = 0;
  int kittyQueryAt = 0;       // the sentinel after the kitty query; 0: not sent
  std::deque<long> sentAtMs;  // when each sentinel not yet answered went out
  int roundTripMs = -1;       // how long the last answer took; -1: none came
};

// The terminal's replies among `bytes`, at `nowMs`; what is no reply goes
// to `keys`.
void TakeProbeReplies(TerminalProbe& probe, std::string& bytes, long nowMs, std::string& keys);
void SentinelSent(TerminalProbe& probe, long nowMs);
// The first set of queries has been answered (later ones go out only then).
bool ProbeAnswered(const TerminalProbe& probe);
bool KittyQueryPending(const TerminalProbe& probe);
// How long to wait for an answer: a short bound until the terminal has
// answered once, then what its answers took, with room, never over 2 s.
int ProbeWaitMs(const TerminalProbe& probe);

// The way pictures are shown, best first: kitty graphics, iTerm2 inline
// images, sixel, else the picture drawn in the text cells.
PictureProtocol ChooseProtocol(const TerminalGraphics& graphics);

}  // namespace antcalc
