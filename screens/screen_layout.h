// Where things stand on a text screen: the whole screen as the window, the
// double-line frames, a text at a place.
#pragma once

#include <string_view>

namespace antcalc {

// The window over the whole 80 x 25 screen.
void UseWholeScreen();

// A double-line frame in the frame colours; positions of the whole screen.
void DrawFrame(int left, int top, int right, int bottom);
// The frame round a whole screen, (1,1)-(79,25): a character in the bottom
// right corner would scroll the screen.
void DrawScreenFrame();

// Writes the text with the cursor first moved to (column, row) of the window.
void WriteAt(int column, int row, std::string_view utf8);

}  // namespace antcalc
