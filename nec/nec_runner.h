// The seam between what asks for nec2c's figures and nec2c itself: decks
// in, each deck's points (or why there are none) out, so that a model of
// nec2c can stand in for it in tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "nec/nec_failure.h"
#include "nec/nec_output.h"

namespace antcalc {

// One nec2c run: its points, or why there are none.
struct NecEvaluation {
  bool ok = false;
  std::vector<NecPoint> points;
  NecFailure failure;
};
// Runs decks that do not depend on each other, in any order or at once;
// the evaluations in the order of the decks.
using NecRunner = std::function<std::vector<NecEvaluation>(const std::vector<std::string>& decks)>;

// nec2c as a child for each deck, at most `timeoutSeconds` each; a signal
// while it runs ends the program (EndBySignal).
NecRunner ChildNecRunner(int timeoutSeconds);
// ChildNecRunner's body: the decks through nec2c side by side, each read
// as a sweep (ReadNecSweep).
std::vector<NecEvaluation> RunNecDecks(const std::vector<std::string>& decks, int timeoutSeconds);

}  // namespace antcalc
