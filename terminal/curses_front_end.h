// The real terminal: the only place that speaks terminfo. Shows the 80 x 25
// screen buffer through ncursesw, reads key bytes from standard input itself
// and turns signals into key events or a program end. Its parts each do one
// job: the session takes and gives back the terminal, the grid draws cells,
// the key reader decodes what arrives, the picture display shows diagrams.
#pragma once

#include "console/front_end.h"
#include "console/screen_buffer.h"
#include "terminal/curses_grid.h"
#include "terminal/key_reader.h"
#include "terminal/picture_display.h"
#include "terminal/terminal_session.h"

namespace antcalc {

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
  Wait WaitUntilWritable(int fd, int timeoutMs) override;

  // Gives the terminal back exactly as it was found. Safe to call twice.
  void Restore();

 private:
  void Draw();
  void Resize();
  void RemovePicture();
  KeyEvent NextKey();

  TerminalSession session_;
  CursesGrid grid_;
  KeyReader keys_;
  PictureDisplay pictures_;
  bool tooSmall_ = false;
  ScreenBuffer shown_;
  const Picture* picture_ = nullptr;  // shown while waiting on it
  bool pictureShown_ = false;         // on the terminal until the text screen is back
};

}  // namespace antcalc
