// ncursesw with its wide-character calls (cchar_t, setcchar, add_wch), which
// the screen's box drawing and umlauts need.
#pragma once

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
