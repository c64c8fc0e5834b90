// The tuned design as text after the table, and as the "tuned" member of
// the JSON object.
#pragma once

#include <string>

#include "yagi/yagi_tuning.h"

namespace antcalc {

std::string TuningText(const TuningRequest& request, const TuningResult& result);

// `"tuned": {…}` without a comma before it, indented for the top level:
// every figure of the text, a crossing beyond the sweep as null.
std::string TuningJson(const TuningRequest& request, const TuningResult& result);

}  // namespace antcalc
