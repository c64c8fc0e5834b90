// The five construction rules of the Yagi calculator as arithmetic.
#pragma once

#include "yagi/yagi_data.h"

namespace antcalc {

// Derives every length, spacing and the boom length from Frequency and
// ElementCount (3 to 15); the director slots beyond the element count are
// cleared. Frequency, ElementCount and Answer stay as they are.
void ComputeYagi(YagiData& data);

// Whether every value ComputeYagi wrote is a finite number.
bool YagiResultsAreFinite(const YagiData& data);

}  // namespace antcalc
