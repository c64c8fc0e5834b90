// The questions the calculators share: the confirmation box and a J/N
// question at a place.
#pragma once

#include <string_view>

namespace antcalc {

enum class OuterFrame { Without, With };
// Shows the question in the box (20,8)-(60,12), waits for one key and returns
// it upper-cased; the window is left at the box interior (21,9)-(59,11).
char ConfirmBox(std::string_view question, int column, OuterFrame outerFrame);

// Writes the question at (column, row) of the window and reads keys until J
// or N, in either case, writing the question again after any other key;
// returns the answer upper-cased.
char AskYesNo(std::string_view question, int column, int row);

}  // namespace antcalc
