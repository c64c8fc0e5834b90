// The screen of construction rules that opens the Yagi calculator.
#pragma once

#include "yagi/yagi_data.h"

namespace antcalc {

// Shows the rules; any key goes on.
void ShowYagiRules(YagiData& data);

}  // namespace antcalc
