// The elements of an antenna whose lengths nec2c found (tuned or
// optimised) as the JSON member "elements": each with its design length,
// its length, boom correction, cut length, place and hole.
#pragma once

#include <string_view>
#include <vector>

#include "cli/json_writer.h"
#include "yagi/yagi_tuning_data.h"

namespace antcalc {

// `lengthKey` names the length found: "tuned_length_mm", "length_mm".
void WriteTunedElementsJson(JsonWriter& json, const std::vector<TunedElement>& elements,
                            std::string_view lengthKey);

}  // namespace antcalc
