// The parabolic dish calculator, menu choice 1.
#pragma once

namespace antcalc {

void RunParabolaCalculator();

}  // namespace antcalc
