// The one line that says why nec2c gave no figures: the failure in words,
// a folder's path cut from the front (its end names the folder), and the
// system's reason in the user's language.
#pragma once

#include <string>
#include <string_view>

#include "nec/nec_failure.h"
#include "nec/nec_output.h"

namespace antcalc {

inline constexpr std::string_view kNec2cMissing =
    "nec2c ist nicht installiert (Debian: apt install nec2c)";

void PrintNecFailure(const NecFailure& failure);

// A fault's reason as the one line that reports it ends:
// "(Ausgabe unvollständig)", "(Werte nicht endlich)",
// "(Werte unmöglich)".
std::string NecOutputFaultReason(NecOutputFault fault);

}  // namespace antcalc
