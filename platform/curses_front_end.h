// The real terminal: the only place that speaks terminfo. Shows the 80 x 25
// screen buffer through ncursesw, reads key bytes from standard input itself
// and turns signals into key events or a program end.
#pragma once

#include <termios.h>

#include <csignal>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/front_end.h"
#include "platform/key_decoder.h"
#include "platform/screen_buffer.h"
#include "platform/terminal_colors.h"

namespace antcalc {

// The terminal cannot be taken over (unknown TERM, no terminfo entry).
struct TerminalUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class CursesFrontEnd : public FrontEnd {
 public:
  // Takes the terminal on standard input and output: raw mode, alternate
  // screen, UTF-8 output. Throws TerminalUnavailable.
  CursesFrontEnd();
  ~CursesFrontEnd() override;
  CursesFrontEnd(const CursesFrontEnd&) = delete;
  CursesFrontEnd& operator=(const CursesFrontEnd&) = delete;

  bool HasColors() override;
  // SIGINT gives Ctrl-Break; SIGTERM and SIGHUP throw ProgramEnd.
  KeyEvent WaitForKey(const ScreenBuffer& screen) override;
  void Present(const ScreenBuffer& screen) override;

  // Gives the terminal back exactly as it was found. Safe to call twice.
  void Restore();

 private:
  struct ColorPair {
    short foreground, background;
  };

  void Draw();
  void DrawScreen();
  void DrawNotice();
  void ChooseRestingColors();
  short PairFor(short foreground, short background);
  Rendition LookOf(const Cell& cell) const;
  void Resize();
  bool ReadKeys();

  bool active_ = false;
  bool colors_ = false;
  bool restingChosen_ = false;
  bool tooSmall_ = false;
  bool alternateScreen_ = false;
  int colorCount_ = 0;
  void* screen_ = nullptr;  // the ncurses SCREEN
  struct termios savedTermios_ {};
  bool termiosSaved_ = false;
  ScreenBuffer shown_;
  KeyDecoder decoder_;
  std::deque<KeyEvent> queue_;
  std::vector<ColorPair> pairs_;  // index = ncurses pair number
  ColorPair resting_{7, 0};       // pair 0: the colours ncurses returns to
};

}  // namespace antcalc
