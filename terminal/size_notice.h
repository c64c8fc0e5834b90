// The notice shown instead of the screen while the terminal is smaller than
// 80 x 25: what the program needs and how large the window is now.
#pragma once

#include <string>
#include <vector>

namespace antcalc {

// Whether the ncurses screen is too small for the 80 x 25 grid.
bool TerminalTooSmall();

// Splits paragraphs into lines of at most `width` characters at blanks; a
// word longer than a line is cut.
std::vector<std::wstring> WrapText(const std::vector<std::wstring>& paragraphs, int width);

// Draws the notice centred on the cleared ncurses screen.
void DrawSizeNotice();

}  // namespace antcalc
