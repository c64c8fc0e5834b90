// The text screens of the Yagi calculator; each works on the calculator's
// record and leaves the whole screen as the window.
#pragma once

#include "yagi/yagi_data.h"

namespace antcalc {

// The construction rules; any key goes on.
void ShowYagiRules(YagiData& data);

// Asks for the centre frequency and the element count; both are refused
// until they can be computed with.
void EnterYagiData(YagiData& data);

// The table of lengths and spacings, then the offer of the diagram.
void ShowYagiResults(YagiData& data);

}  // namespace antcalc
