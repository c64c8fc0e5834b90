// The targets a tuned, matched Yagi is held to, and how far it misses them.
#pragma once

#include <string>
#include <vector>

#include "yagi/yagi_tuning_data.h"

namespace antcalc {

// A target missed: the German line that says so, with the amount, and the
// amount as a number that weighs one candidate's misses against another's
// (about 1 for each half of the allowance: 0.5 % of SWR band, 3 dB of F/B).
struct Miss {
  std::string text;
  double amount = 0;
};

// SWR at most 1.2 at F and 1.5 over F ± 0.5 %, the gain at F within 0.5 dB
// of the best over F ± 3 % and no more than 0.3 dB under the design's best,
// F/B 12 dB from six elements on, each length within 6 % of the design's.
std::vector<Miss> MissedTargets(const TuningRequest& request, const TuningResult& r);

// Fewer targets missed, then by less.
bool MissesLess(const std::vector<Miss>& a, const std::vector<Miss>& b);

}  // namespace antcalc
