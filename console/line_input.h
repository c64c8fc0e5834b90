// Line input with echo: the typed line that number and character questions
// read their answers from.
#pragma once

#include "text/refusal.h"

namespace antcalc {

// Number questions refuse an answer that is not a number of the kind asked
// for: the echo is erased, a hint stands on screen row 24, and the question
// waits again in the same place. A check (text/refusal.h) may refuse a
// number too, with its hint or silently.
double InputReal(RealCheck check = nullptr);
long InputInteger(IntegerCheck check = nullptr);
// The next character of the input line unchanged; a line end ('\r') when the
// line is used up.
char InputCharacter();
void DiscardLine();
// Takes back the echo of the line typed last, restoring what it covered, and
// puts the cursor where the typing began: a refused answer leaves no trace.
void EraseTypedLine();

}  // namespace antcalc
