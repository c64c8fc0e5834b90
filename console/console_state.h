// The console's own state, shared by the files of the console (writes,
// keyboard, line input). Nothing outside console/ includes this.
#pragma once

#include <string>
#include <vector>

#include "console/console.h"
#include "console/line_editor.h"
#include "console/screen_buffer.h"

namespace antcalc {

struct TextWindow {
  int left = 1, top = 1, right = kScreenColumns, bottom = kScreenRows;  // absolute, 1-based
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};

// The typed line that number and character reads take their answers from.
struct InputLine {
  std::string text;  // code page 437, without the line end
  std::size_t position = 0;
  bool open = false;  // false: used up, the next read types a new line
};

// What the echo of the line being typed wrote over, so that taking a
// character back restores the screen under it (a frame it ran over, say).
struct EchoCell {
  int column, row;  // absolute, 1-based, when written
  long scrolls;     // the console's scroll count then
  Cell under;
};

struct ConsoleState {
  FrontEnd* frontEnd = nullptr;
  ScreenBuffer screen;
  TextWindow window;
  int column = 1, row = 1;  // cursor, relative to the window
  Attribute attribute = 0x07;
  int pendingScan = -1;  // scan code still to be returned by GetKey
  LineEditor editor;
  InputLine input;
  bool hintShown = false;
  long scrolls = 0;                 // how often a window scrolled, to follow the echo
  std::vector<EchoCell> echo;       // of the line typed last, first character first
  int echoColumn = 1, echoRow = 1;  // where its echo began, relative to the window
};

ConsoleState& Console();

// Writes one code page 437 character at the cursor with the wrap and scroll
// rules of the window.
void PutCharacter(std::uint8_t character);

// Waits for a key event, showing the screen first. Ctrl-Break ends the program.
KeyEvent WaitForKeyEvent();

// Waits at most `timeoutMs` for the printer on `fd` to take more bytes;
// false when the time ran out. Ctrl-Break and the terminating signals end
// the program meanwhile.
bool WaitForPrinter(int fd, int timeoutMs);

}  // namespace antcalc
