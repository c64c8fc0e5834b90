// The keyboard of the console: the wait for a key, which is where the screen
// is shown, and PC key codes.
#pragma once

namespace antcalc {

// Waits for a key without echo. A key without a character gives 0 first and
// its scan code on the next call. Ctrl-Break ends the program (status 255).
char GetKey();
char UpperCase(char key);
// Waits for one key and discards it whole: a function or cursor key's scan
// code is taken too, so it cannot answer the next question.
void DiscardKey();
// Shows the screen as it stands without waiting, e.g. just before the end.
void PresentScreen();

}  // namespace antcalc
