// antcalc dish DURCHMESSER BRENNWEITE FREQUENZ [OPTIONEN]: the dish
// calculator's results as text, CSV or JSON, its diagram as PNG or SVG, the
// rib's template at full size.
#pragma once

#include <string>
#include <vector>

namespace antcalc {

// The arguments after "dish". The exit status: 0; 1 for a file or standard
// output that could not be written; 2 for a value or an option refused.
int RunDishCommand(const std::vector<std::string>& args);

}  // namespace antcalc
