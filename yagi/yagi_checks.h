// Which typed values the Yagi calculator accepts; the dialogue and the
// command line use the same checks.
#pragma once

#include "text/refusal.h"

namespace antcalc {

// A frequency must give finite lengths for every element count.
Refusal CheckYagiFrequency(double mhz);
// A count outside 3 to 15 is refused without a hint of its own (an empty
// text).
Refusal CheckElementCount(long count);

}  // namespace antcalc
