// The terminal emulator's side of a pty, enough to make a program choose how
// it shows pictures: it answers the capability queries the way one real
// terminal does, once the device attributes query (the last of them) has
// arrived, and keeps a model of the text screen. Shared by the pty tests and
// the benchmark.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "harness/pty_session.h"
#include "harness/terminal_model.h"

namespace antcalc::harness {

// What one terminal sends back to the queries, in the order it answers.
struct TerminalAnswers {
  std::string name;
  std::string replies;                  // empty: a terminal that never answers
  int delayMs = 0;                      // how long the replies take, as over a slow link
  std::string term = "xterm-256color";  // TERM, as the terminal sets it
};

// xterm 379 started with -ti vt340, without allowWindowOps: sixel, no pixel
// sizes.
TerminalAnswers Xterm379Vt340();
// kitty 0.26.5: kitty graphics and the cell size.
TerminalAnswers Kitty0265();
// tmux 3.3a: device attributes and XTVERSION, no pixels.
TerminalAnswers Tmux();
TerminalAnswers SilentTerminal();

struct FakeTerminal {
  PtySession session;
  TerminalAnswers answers;
  TerminalModel screen{80, 25};
  std::string output;               // everything the program wrote
  std::size_t scanned = 0;          // output already searched for the queries
  bool asked = false;               // a device attributes query arrived
  int queries = 0;                  // device attributes queries so far
  std::vector<long long> answerAt;  // when the replies to the queries go out
};

// Starts `binary` on a fresh pty of `size`; Finish(terminal.session) ends it.
FakeTerminal StartOnFakeTerminal(const char* binary, TerminalAnswers answers, PtySize size);

// One read burst of at most `timeoutMs`, fed to the screen model; answers
// each set of queries, ended by a device attributes query, once it is there
// and the answers' delay has passed. False once the program closed the pty.
bool ReadOutput(FakeTerminal& terminal, int timeoutMs);

// Reads until `done(terminal)` holds, at most `timeoutMs` in all. Returns
// whether it holds.
template <typename Done>
bool ReadUntil(FakeTerminal& terminal, int timeoutMs, Done done);

// Where an image lies in the output: `begin` at its first byte, `end` past
// its last one; std::string::npos when there is none or it is unfinished.
struct ByteSpan {
  std::size_t begin = std::string::npos, end = std::string::npos;
  bool Complete() const { return end != std::string::npos; }
};

// The first sixel image at or after `from`: DCS, its parameters, 'q', up to
// the string terminator.
ByteSpan FindSixelImage(std::string_view bytes, std::size_t from = 0);
// The first kitty image shown (a=T) at or after `from`, up to the terminator
// of its last chunk (m=0).
ByteSpan FindKittyImage(std::string_view bytes, std::size_t from = 0);

// Cells of the screen model that hold braille dots (U+2800..U+28FF).
int BrailleCells(const TerminalModel& screen);
// True when some row of the screen model contains `text`.
bool ScreenShows(const TerminalModel& screen, std::string_view text);

// Implementation of the template.
long long MonotonicMs();
template <typename Done>
bool ReadUntil(FakeTerminal& terminal, int timeoutMs, Done done) {
  const long long deadline = MonotonicMs() + timeoutMs;
  while (!done(terminal)) {
    const long long left = deadline - MonotonicMs();
    if (left <= 0 || !ReadOutput(terminal, static_cast<int>(left))) return done(terminal);
  }
  return true;
}

}  // namespace antcalc::harness
