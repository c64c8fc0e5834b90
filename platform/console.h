// The emulated PC text console, keyboard, line input, number text, printer
// channel and program end: everything the calculators use to talk to the user.
// The real terminal is reached only through the front end behind it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/number_text.h"
#include "platform/printer.h"
#include "platform/program_end.h"

namespace antcalc {

class FrontEnd;

constexpr int kScreenColumns = 80;
constexpr int kScreenRows = 25;

// Text attribute bits: 0-3 foreground, 4-6 background, 7 blink.
using Attribute = std::uint8_t;

// Starts the console on a front end: the screen is blank, the window is the
// whole screen, the display mode is 3 (colour) or 7 (monochrome) by what the
// terminal can show, and CurrentAttribute is the attribute under the cursor.
void StartConsole(FrontEnd& frontEnd);
FrontEnd& CurrentFrontEnd();

// --- Window, cursor and writing (positions 1-based, relative to the window) ---
void SetWindow(int left, int top, int right, int bottom);
void ClearWindow();
void MoveCursor(int column, int row);
int CursorColumn();  // relative to the window
int CursorRow();
Attribute& CurrentAttribute();

// Texts are UTF-8 in the source and written as code page 437. A field width
// right-aligns shorter text with leading blanks; longer text is never cut.
void WriteText(std::string_view utf8, int width = 0);
void WriteCharacter(char cp437, int width = 0);
void WriteInteger(long value, int width = 0);
void WriteFixed(double value, int width, int decimals);
void WriteLineEnd();

// The display mode number as the PC video BIOS numbers modes.
int DisplayMode();

// --- Keyboard ---
// Waits for a key without echo. A key without a character gives 0 first and
// its scan code on the next call. Ctrl-Break ends the program (status 255).
char GetKey();
char UpperCase(char key);
// Waits for one key and discards it whole: a function or cursor key's scan
// code is taken too, so it cannot answer the next question.
void DiscardKey();
// Shows the screen as it stands without waiting, e.g. just before the end.
void PresentScreen();

// --- Line input with echo ---
// Number questions refuse an answer that is not a number of the kind asked
// for: the echo is erased, a hint stands on screen row 24, and the question
// waits again in the same place. A check may refuse a number too: it returns
// nothing to accept, an empty text to refuse silently, or the hint to show.
using Verdict = std::optional<std::string_view>;
inline constexpr Verdict kAccept = std::nullopt;
using RealCheck = Verdict (*)(double value);
using IntegerCheck = Verdict (*)(long value);
double InputReal(RealCheck check = nullptr);
long InputInteger(IntegerCheck check = nullptr);
// The next character of the input line unchanged; a line end ('\r') when the
// line is used up.
char InputCharacter();
void DiscardLine();
// Takes back the echo of the line typed last, restoring what it covered, and
// puts the cursor where the typing began: a refused answer leaves no trace.
void EraseTypedLine();

// Hints shown on screen row 24 by the number questions.
inline constexpr std::string_view kIntegerHint = "Bitte eine ganze Zahl eingeben";
inline constexpr std::string_view kRealHint = "Bitte eine Zahl mit Dezimalpunkt eingeben, z.B. 2.5";
inline constexpr std::string_view kPositiveHint = "Der Wert muss größer als 0 sein";
inline constexpr std::string_view kRangeHint = "Der Wert ist außerhalb des Rechenbereichs";

// Writes a hint on screen row 24 from column 3, whatever the window, in the
// current attribute, without moving the cursor; ClearHint blanks columns 2-78.
void ShowHint(std::string_view utf8);
void ClearHint();

}  // namespace antcalc
