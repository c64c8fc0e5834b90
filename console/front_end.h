// What the console needs from a terminal: show the screen, wait for a key.
// The real terminal front end and the test harness's scripted one implement
// this; nothing else in the program touches a terminal.
#pragma once

#include "console/key_event.h"
#include "console/screen_buffer.h"
#include "graphics/adapter_modes.h"
#include "graphics/picture.h"

namespace antcalc {

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  // Whether the terminal shows colours (display mode 3) or not (mode 7).
  virtual bool HasColors() = 0;
  // Shows the screen as it stands, then waits for the next key. May throw
  // ProgramEnd (a terminating signal).
  virtual KeyEvent WaitForKey(const ScreenBuffer& screen) = 0;
  // Shows the screen without waiting, e.g. just before the program ends.
  virtual void Present(const ScreenBuffer& screen) = 0;
  // The adapter that graphics detection reports: VGA when the terminal can
  // show pixels, CGA when pictures are drawn in the text cells (640 x 200
  // pixels then map onto 80 x 25 cells of 8 x 8).
  virtual int DetectAdapter() { return kCgaAdapter; }
  // Shows the picture in place of the text screen, then waits for a key. The
  // next WaitForKey or Present removes it and shows the text screen again.
  virtual KeyEvent WaitForKeyOnPicture(const Picture& picture) {
    (void)picture;
    return WaitForKey(ScreenBuffer{});
  }

  // Waits at most `timeoutMs` until `fd` (the printer) takes more bytes,
  // keeping Ctrl-Break and the terminating signals live meanwhile: a
  // terminating signal throws ProgramEnd, Ctrl-Break is returned. Keys typed
  // meanwhile wait for the next question.
  enum class Wait { Ready, TimedOut, Break };
  virtual Wait WaitUntilWritable(int fd, int timeoutMs);
};

// The wait for `fd` alone, where there are no keys to watch.
FrontEnd::Wait PollWritable(int fd, int timeoutMs);

}  // namespace antcalc
