// antcalc dish DURCHMESSER BRENNWEITE FREQUENZ [OPTIONEN]: the dish
// calculator's results as text, CSV or JSON, its diagram as a PNG.
#pragma once

#include <string_view>
#include <vector>

namespace antcalc {

// The exit status: 0, or 2 for a value or an option refused.
int RunDishCommand(const std::vector<std::string_view>& args);

}  // namespace antcalc
