// One calculation pass of the dish calculator: its screen, the three
// questions, the output to the screen or the printer, the diagram offer and
// the closing box. Passes nest: a further calculation runs inside the pass
// that offered it.
#pragma once

#include "parabola/parabola_data.h"

namespace antcalc {

// The most passes that may be open at once, one nested inside the other. One
// more ends the program with fault 202, as an exhausted stack would.
constexpr int kMaxOpenPasses = 400;

void RunParabolaPass(ParabolaData& data);

}  // namespace antcalc
