// The terminal that standard output goes to, held for a moment by the
// command line (outside curses) to ask it what it shows and to print a
// picture: its input without echo and unbuffered, the ending signals held so
// that one arriving meanwhile gives the terminal back in good order before
// the program ends by it. Ctrl-Z still suspends: the terminal is given back
// first and taken again on return.
#pragma once

#include <signal.h>
#include <termios.h>

#include <string>
#include <string_view>

namespace antcalc {

class HeldTerminal {
 public:
  // Takes the controlling terminal when it is the one standard output
  // writes to; Held() tells whether it could.
  HeldTerminal();
  ~HeldTerminal();
  HeldTerminal(const HeldTerminal&) = delete;
  HeldTerminal& operator=(const HeldTerminal&) = delete;

  bool Held() const { return fd_ >= 0; }
  // The ending signal that arrived (SIGINT, SIGTERM, SIGHUP, SIGQUIT); 0
  // while none has. Once one has, Write and Read do nothing more.
  int Signal() const { return signal_; }

  // Writes all of `bytes` to standard output; false when the terminal is
  // gone or an ending signal came first.
  bool Write(std::string_view bytes);
  // Appends what the terminal sends within `waitMs` (at most one read);
  // false when an ending signal came or the terminal is gone.
  bool Read(std::string& bytes, int waitMs);
  // Throws away what was typed and not read, and gives the terminal back as
  // it was. Safe to call twice.
  void Release();

 private:
  bool TakeSignals();
  void Suspend();

  int fd_ = -1;        // the controlling terminal, for reading and its modes
  int signalFd_ = -1;  // the held signals, readable when one arrived
  int signal_ = 0;
  struct termios saved_ {};
  struct termios held_ {};
  sigset_t savedMask_{};  // the signal mask before
};

}  // namespace antcalc
