// The tuning of a Yagi in NEC-2: the design's lengths tuned for tubes of
// the given diameter (the parasitic elements scaled together, then the
// radiator trimmed), a match to 50 ohms (a hairpin, or an open coax stub
// where that serves better), the lengths to cut for a metal boom, and the
// figures of the tuned, matched antenna.
#pragma once

#include <string>
#include <vector>

#include "nec/nec_failure.h"
#include "nec/nec_runner.h"
#include "yagi/yagi_nec.h"
#include "yagi/yagi_tuning_data.h"

namespace antcalc {

struct TuningOutcome {
  bool ok = false;
  TuningResult result;  // when ok
  NecFailure failure;   // when not ok
};

// Tunes `request.design` with `run` (nec2c, or a model of it in tests).
TuningOutcome TuneYagi(const TuningRequest& request, const NecRunner& run);

// The sweep of the tuned deck: F ± 3 % in steps of 0.1 %.
inline constexpr int kTunedSweepSteps = 61;

}  // namespace antcalc
