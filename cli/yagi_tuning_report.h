// The tuned design as text after the table, and as the "tuned" member of
// the JSON object.
#pragma once

#include <string>

#include "cli/json_writer.h"
#include "yagi/yagi_tuning.h"

namespace antcalc {

std::string TuningText(const TuningRequest& request, const TuningResult& result);

// The member "tuned" of the JSON's top object: every figure of the text, a
// crossing beyond the sweep as null.
void WriteTuningJson(JsonWriter& json, const TuningRequest& request, const TuningResult& result);

}  // namespace antcalc
