// The pieces of one calculation pass of the dish calculator, shared by the
// dialogue, its questions, its result screens and its report.
#pragma once

#include <string>
#include <string_view>

#include "parabola/parabola_data.h"

namespace antcalc {

// The most passes that may be open at once, one nested inside the other. One
// more ends the program with fault 202, as an exhausted stack would.
constexpr int kMaxOpenPasses = 400;

// One calculation dialogue on the calculator's record; it may start further
// passes nested inside itself.
void RunParabolaPass(ParabolaData& data);

// Steps 3 to 5 of a pass: reads Diameter, FocalLength and Frequency, each at
// its prompt, refusing values for which a result would not be finite.
void ReadParabolaInputs(ParabolaData& data);
// The output choice at (10, 8): 'S' for the screen or 'D' for the printer.
char AskOutputChoice();
// Writes the question at (column, row) of the whole screen and reads keys
// until J or N; returns it upper-cased.
char AskYesNo(std::string_view question, int column, int row);

// The depth table under the pass's inputs and the gain question; on J the
// gain screen, from which a nested pass may start.
void ShowDepthTable(ParabolaData& data);
void ShowParabolaGain(ParabolaData& data);

// One half of a depth table line, the same on the screen and on paper: an
// even row fills the left half (15 + 3 + 12 + 3 columns), an odd row the
// right half (12 + 3 + 12 + 3).
std::string DepthHalfLine(const DepthRow& row, bool left);

// The report on the printer channel. A printer failure stops it where it
// failed and is shown on row 24; the pass goes on.
void PrintParabolaReport(const ParabolaData& data);

}  // namespace antcalc
