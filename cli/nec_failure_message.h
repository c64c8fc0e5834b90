// The one line that says why nec2c gave no output: the failure's text with
// its folder's path cut from the front (its end names the folder), and the
// system's reason in the user's language.
#pragma once

#include "nec/nec_child.h"

namespace antcalc {

void PrintNecFailure(const NecChildRun::Failure& failure);

}  // namespace antcalc
