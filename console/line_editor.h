// The line editor of typed input: plain state and one function that takes a
// key and says what the echo has to do. Drawing is the caller's.
#pragma once

#include <string>

#include "console/front_end.h"

namespace antcalc {

constexpr std::size_t kMaxLineLength = 126;

struct LineEditor {
  std::string buffer;    // code page 437, the line typed so far
  std::string previous;  // the line typed before, for Ctrl-D and Ctrl-F
};

struct LineEdit {
  std::size_t erase = 0;  // characters to take back from the end of the echo
  std::string append;     // characters to echo after that
  bool done = false;      // Enter: the line is in `previous` now, buffer empty
};

// Backspace or Ctrl-S deletes the last character, Escape or Ctrl-A all of
// them; Ctrl-D brings back the next character of the previous line and Ctrl-F
// all its remaining ones, from the same position; other control keys and keys
// without a character are ignored. A character typed as text is appended
// whatever its code.
LineEdit HandleLineKey(LineEditor& editor, KeyEvent key);

}  // namespace antcalc
