// antcalc yagi FREQUENZ ELEMENTE [OPTIONEN]: the Yagi calculator's results
// as text, CSV or JSON, its diagram as PNG or SVG, a NEC-2 deck and its figures
// from nec2c.
#pragma once

#include <string>
#include <vector>

namespace antcalc {

// The arguments after "yagi". The exit status: 0, 2 for a value or an option refused, 1 for a file
// that cannot be written or a simulation that cannot run.
int RunYagiCommand(const std::vector<std::string>& args);

}  // namespace antcalc
