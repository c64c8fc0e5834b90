// The real terminal taken over for the program's run: a UTF-8 locale, raw
// mode, the signals that arrive through a pipe, the ncurses screen on the
// alternate screen; given back exactly as it was found.
#pragma once

#include <termios.h>

#include <stdexcept>

namespace antcalc {

// The terminal cannot be taken over (unknown TERM, no terminfo entry).
struct TerminalUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class TerminalSession {
 public:
  // Takes the terminal on standard input and output. Throws
  // TerminalUnavailable.
  TerminalSession();
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Gives the terminal back. Safe to call twice.
  void Restore();
  // Where the cursor is left on a terminal without an alternate screen,
  // whose last screen stays: the program's own cursor, 0-based.
  void SetExitCursor(int row, int column) {
    exitRow_ = row;
    exitColumn_ = column;
  }
  bool Active() const { return active_; }

  // Readable when a signal arrived; reading it gives the signal numbers.
  int SignalFd() const;

 private:
  bool active_ = false;
  bool alternateScreen_ = false;
  void* screen_ = nullptr;  // the ncurses SCREEN
  struct termios savedTermios_ {};
  bool termiosSaved_ = false;
  int exitRow_ = -1, exitColumn_ = -1;
};

}  // namespace antcalc
