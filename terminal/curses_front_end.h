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

#include "console/front_end.h"
#include "console/screen_buffer.h"
#include "terminal/key_decoder.h"
#include "terminal/terminal_colors.h"
#include "terminal/terminal_graphics.h"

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
  // Asks the terminal, once, whether it shows pixels (VGA) or not (CGA).
  int DetectAdapter() override;
  KeyEvent WaitForKeyOnPicture(const Picture& picture) override;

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
  void TakeKeyBytes(std::string_view bytes);
  KeyEvent NextKey();

  // Pictures (curses_pictures.cpp).
  void ProbeGraphics();
  void DrawPicture();
  void DrawPictureInCells();
  void SendPictureImage();
  int ImageRows() const;
  void HideImage();  // off the terminal; the picture may be shown again
  void RemovePicture();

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

  bool probed_ = false;
  TerminalGraphics graphics_;
  PictureProtocol protocol_ = PictureProtocol::Cells;
  const Picture* picture_ = nullptr;  // shown while waiting on it
  bool imageShown_ = false;           // an image is on the terminal's screen
};

}  // namespace antcalc
