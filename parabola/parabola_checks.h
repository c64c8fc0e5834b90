// Which typed values the dish calculator accepts: a value for which some
// result would not be finite is refused at its own question, with the hint
// that says why. The dialogue and the command line use the same checks.
#pragma once

#include "text/refusal.h"

namespace antcalc {

Refusal CheckDiameter(double diameter);
// The focal length must give a finite depth on every row of the diameter's
// table.
Refusal CheckFocalLength(double focalLength, double diameter);
Refusal CheckFrequency(double frequency, double diameter);

}  // namespace antcalc
