// The Yagi the command line computes and builds: the frequencies its
// construction rules, NEC-2 and the cut list serve, and a boom the elements
// can pass through. Beyond them a value is refused before any work, with
// one line; the dialogue keeps its own checks.
#pragma once

#include <string>

#include "cli/command_options.h"
#include "yagi/yagi_nec.h"

namespace antcalc {

// From 1 MHz, below which an element is longer than 140 m, to 10.5 GHz,
// where the cut list's half millimetre is already 3.5 % of a director.
inline constexpr double kLowestYagiMhz = 1, kHighestYagiMhz = 10500;

// False, with the line, for a frequency beyond them.
bool CheckYagiRange(double frequencyMhz, const std::string& typed);

// The hint for elements NEC-2's thin-wire kernel cannot model, the limit
// rounded to at least two significant digits towards the side it allows
// ("NEC-2 erlaubt hier höchstens 10.2 mm"), without "antcalc: " and without
// the value refused.
std::string NecThinWireHint(const NecThinWireProblem& problem);

// False, with the line, where a mount through the boom would need a hole
// wider than kLargestHoleOfBoom of the boom: the parasitic elements' hole
// (the tube + play, or in its sleeve) and the split radiator's, which is
// always sleeved.
bool CheckBoomHoles(const YagiOptions& options, double elementDiameterMm);

}  // namespace antcalc
