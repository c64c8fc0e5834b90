// What follows the optimisation: the optimised antenna built many times
// within a builder's tolerance (yagi/yagi_build_tolerance), and its G/T at
// F from the whole sphere over the sky and the ground VE7BQH's tables use
// for the band.
#pragma once

#include "yagi/yagi_optimizer_data.h"

namespace antcalc {

// The default tolerance on lengths, in mm (twice that on places).
inline constexpr double kDefaultToleranceMm = 1;

// Fills `result`'s tolerance (none at a tolerance of 0) and, where the band
// has VE7BQH's temperatures, its G/T; false, with the line, where nec2c
// fails. A signal while nec2c runs ends the program as it would.
bool AddAsBuiltFigures(const OptimizerRequest& request, double toleranceMm, int timeoutSeconds,
                       OptimizerResult& result);

}  // namespace antcalc
