#include "parabola/parabola_calculator.h"

namespace antcalc {

// Not connected yet: the menu goes on with its question.
void RunParabolaCalculator() {}

}  // namespace antcalc
