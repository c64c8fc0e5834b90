// What kind of terminal antcalc runs on, as far as the environment and the
// terminal's own answers tell, where that changes how a picture is drawn.
#pragma once

#include "terminal/terminal_graphics.h"

namespace antcalc {

// The Linux console (TERM linux, linux-*, con*): its font has no braille,
// so pictures in cells use half blocks.
bool IsLinuxConsole();

// Inside tmux (TMUX set, or its XTVERSION answer): it shows an unknown
// string as the pane's title and passes sixel only where it supports it.
bool InsideTmux(const TerminalGraphics& graphics);

}  // namespace antcalc
