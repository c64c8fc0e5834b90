#include "nec/nec_runner.h"

#include <utility>

#include "nec/nec_child.h"
#include "system/end_by_signal.h"

namespace antcalc {

std::vector<NecEvaluation> RunNecDecks(const std::vector<std::string>& decks, int timeoutSeconds) {
  std::vector<NecEvaluation> evaluations;
  const std::vector<NecChildRun> runs = RunNecChildren(decks, timeoutSeconds);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const NecChildRun& run = runs[i];
    NecEvaluation evaluation;
    if (run.signal != 0) EndBySignal(run.signal);
    if (!run.ok) {
      evaluation.failure = run.failure;
    } else {
      NecSweep sweep = ReadNecSweep(run.output, decks[i]);
      evaluation.ok = sweep.fault == NecOutputFault::None;
      evaluation.points = std::move(sweep.points);
      if (!evaluation.ok) evaluation.failure = NecOutputFailure(sweep.fault);
    }
    evaluations.push_back(std::move(evaluation));
  }
  return evaluations;
}

NecRunner ChildNecRunner(int timeoutSeconds) {
  return [timeoutSeconds](const std::vector<std::string>& decks) {
    return RunNecDecks(decks, timeoutSeconds);
  };
}

}  // namespace antcalc
