// The optimised design as text after the table: the elements with the
// design rules' lengths beside the optimised ones, the figures of both, and
// each target met or missed.
#pragma once

#include <string>

#include "cli/json_writer.h"
#include "yagi/yagi_optimizer_data.h"

namespace antcalc {

std::string OptimizerText(const OptimizerRequest& request, const OptimizerResult& result);

// The "optimized" member of the JSON object: the elements, the feed, the
// figures at F and over the band of both antennas, the targets.
void WriteOptimizerJson(JsonWriter& json, const OptimizerRequest& request,
                        const OptimizerResult& result);

// The progress line for a terminal: evaluations, best gain, worst SWR of
// the best so far; ASCII, within 80 columns, without a line end.
std::string OptimizerProgressLine(const OptimizerProgress& progress);

}  // namespace antcalc
