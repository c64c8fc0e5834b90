#include "yagi/yagi_calculator.h"

namespace antcalc {

// Not connected yet: the menu goes on with its question.
void RunYagiCalculator() {}

}  // namespace antcalc
