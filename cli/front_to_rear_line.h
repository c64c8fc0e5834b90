// The line that gives a Yagi's front-to-rear ratio beside its front-to-back
// ratio, the same in the simulation's figures and the tuning's report.
#pragma once

#include <string>

namespace antcalc {

// "F/R 13.64 dB (Vor-Rück-Verhältnis zur schlechtesten rückwärtigen
// Keule)", with its line end.
std::string FrontToRearLine(double frontToRearDb);

}  // namespace antcalc
