// antcalc yagi … --tune: the design's lengths tuned with nec2c for tubes of
// the given diameter (the parasitic elements scaled together, then the
// radiator trimmed), a match to 50 ohms (a hairpin, or an open coax stub
// where that serves better), the lengths to cut for a metal boom, and the
// figures of the tuned, matched antenna.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "nec/nec_child.h"
#include "yagi/yagi_nec.h"
#include "yagi/yagi_tuning_data.h"

namespace antcalc {

// One nec2c run: its points, or why there are none.
struct NecEvaluation {
  bool ok = false;
  std::vector<NecPoint> points;
  NecChildRun::Failure failure;
};
// Runs decks that do not depend on each other, in any order or at once;
// the evaluations in the order of the decks.
using NecRunner = std::function<std::vector<NecEvaluation>(const std::vector<std::string>& decks)>;

// nec2c as a child for each deck, at most `timeoutSeconds` each; a signal
// while it runs ends the program (EndBySignal).
NecRunner ChildNecRunner(int timeoutSeconds);
// ChildNecRunner's body: the decks through nec2c one after the other.
std::vector<NecEvaluation> RunNecDecks(const std::vector<std::string>& decks, int timeoutSeconds);

struct TuningOutcome {
  bool ok = false;
  TuningResult result;           // when ok
  NecChildRun::Failure failure;  // when not ok
};

// Tunes `request.design` with `run` (nec2c, or a model of it in tests).
TuningOutcome TuneYagi(const TuningRequest& request, const NecRunner& run);

// The sweep of the tuned deck: F ± 3 % in steps of 0.1 %.
inline constexpr int kTunedSweepSteps = 61;

}  // namespace antcalc
