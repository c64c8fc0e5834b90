// The questions of a calculation pass: the three typed values and the output
// choice.
#pragma once

#include "parabola/parabola_data.h"

namespace antcalc {

// Reads Diameter, FocalLength and Frequency, each at its prompt, refusing
// values for which a result would not be finite.
void ReadParabolaInputs(ParabolaData& data);

// The output choice at (10, 8): 'S' for the screen or 'D' for the printer.
char AskOutputChoice();

}  // namespace antcalc
