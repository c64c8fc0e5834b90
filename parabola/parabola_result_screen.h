// The result screens of a pass: the depth table under the pass's inputs, and
// the gain and beam width on a screen of their own.
#pragma once

#include "parabola/parabola_data.h"

namespace antcalc {

// The depth table and the gain question; on J the gain screen, from which a
// nested pass may start.
void ShowDepthTable(ParabolaData& data);
void ShowParabolaGain(ParabolaData& data);

}  // namespace antcalc
