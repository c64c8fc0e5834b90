// GetKey and the wait for a key: the one place where the program hands the
// screen to the front end and blocks.
#include "console/keyboard.h"

#include "console/console_state.h"
#include "console/front_end.h"
#include "console/program_end.h"
#include "graphics/graphics_device.h"

namespace antcalc {

static void PlaceScreenCursor() {
  ConsoleState& c = Console();
  c.screen.cursorColumn = c.window.left + c.column - 2;
  c.screen.cursorRow = c.window.top + c.row - 2;
}

void PresentScreen() {
  PlaceScreenCursor();
  Console().frontEnd->Present(Console().screen);
}

// Ctrl-Break: "^C" and a line end at the cursor, then the end. On a diagram
// the text screen is shown again first.
[[noreturn]] static void EndOnBreak() {
  if (GraphicsDeviceOpen()) CloseGraphicsDevice();
  PutCharacter('^');
  PutCharacter('C');
  WriteLineEnd();
  throw ProgramEnd{255, "^C", 0};
}

KeyEvent WaitForKeyEvent() {
  ConsoleState& c = Console();
  PlaceScreenCursor();
  // While a diagram is open the front end shows it instead of the text.
  KeyEvent key = GraphicsDeviceOpen() ? c.frontEnd->WaitForKeyOnPicture(CurrentPicture())
                                      : c.frontEnd->WaitForKey(c.screen);
  if (key.kind == KeyEvent::Kind::Break) EndOnBreak();
  return key;
}

bool WaitForPrinter(int fd, int timeoutMs) {
  ConsoleState& c = Console();
  // A printer used without a console (its own tests) has no keys to watch.
  const FrontEnd::Wait wait =
      c.frontEnd ? c.frontEnd->WaitUntilWritable(fd, timeoutMs) : PollWritable(fd, timeoutMs);
  if (wait == FrontEnd::Wait::Break) EndOnBreak();
  return wait == FrontEnd::Wait::Ready;
}

char GetKey() {
  ConsoleState& c = Console();
  if (c.pendingScan >= 0) {
    char scan = static_cast<char>(c.pendingScan);
    c.pendingScan = -1;
    return scan;
  }
  KeyEvent key = WaitForKeyEvent();
  if (key.kind == KeyEvent::Kind::Scan) {
    c.pendingScan = key.code;
    return 0;
  }
  return static_cast<char>(key.code);
}

void DiscardKey() {
  if (GetKey() == 0) GetKey();
}

char UpperCase(char key) {
  return key >= 'a' && key <= 'z' ? static_cast<char>(key - 32) : key;
}

}  // namespace antcalc
