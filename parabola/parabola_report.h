// The printed report of a pass: inputs, gain, beam width and the depth
// table, appended to the printer channel.
#pragma once

#include "parabola/parabola_data.h"

namespace antcalc {

// A printer failure stops the report where it failed and is shown on row
// 24; the pass goes on.
void PrintParabolaReport(const ParabolaData& data);

}  // namespace antcalc
