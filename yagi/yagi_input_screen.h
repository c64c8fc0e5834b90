// The data entry of the Yagi calculator: centre frequency and element count.
#pragma once

#include "yagi/yagi_data.h"

namespace antcalc {

// Asks for the centre frequency and the element count; both are refused
// until they can be computed with.
void EnterYagiData(YagiData& data);

}  // namespace antcalc
