// The result table of the Yagi calculator and the offer of the diagram.
#pragma once

#include "yagi/yagi_data.h"

namespace antcalc {

// The table of lengths and spacings, then the offer of the diagram.
void ShowYagiResults(YagiData& data);

}  // namespace antcalc
