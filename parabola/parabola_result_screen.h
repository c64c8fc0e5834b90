// The result screens of a pass: the depth table under the pass's inputs, and
// the gain and beam width on a screen of their own.
#pragma once

#include "parabola/parabola_data.h"

namespace antcalc {

// The depth table and the gain question; on J the gain screen. Both answer
// whether the gain screen's further calculation was asked for (J): the pass
// then starts it nested inside itself.
bool ShowDepthTable(ParabolaData& data);
bool ShowParabolaGain(ParabolaData& data);

}  // namespace antcalc
