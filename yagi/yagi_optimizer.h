// antcalc yagi … --optimize: every element's length and place searched
// with NEC-2 for the most gain on a given boom, fed directly with 50 ohms
// and flat across a band. A CMA-ES (cma_es.h) over all N lengths and N - 1
// spacings steps generation by generation, each generation one batch of
// nec2c runs side by side; its merit is the gain at the band's middle less
// penalties toward the targets (yagi_optimizer_targets.h), which tighten as
// the search goes. The search runs at reduced segmentation, its best is
// polished at full segmentation and checked there over 41 points of the
// band. Fixed seeds: the same design on every run.
#pragma once

#include <functional>
#include <string>

#include "nec/nec_failure.h"
#include "nec/nec_runner.h"
#include "yagi/yagi_optimizer_data.h"

namespace antcalc {

struct OptimizationOutcome {
  bool ok = false;
  OptimizerResult result;  // when ok
  NecFailure failure;      // when not ok
};

// Told after each batch how far the search has come; may be empty.
using OptimizerWatcher = std::function<void(const OptimizerProgress&)>;

// Optimises `request.design` with `run` (nec2c, or a model of it in tests).
OptimizationOutcome OptimizeYagi(const OptimizerRequest& request, const NecRunner& run,
                                 const OptimizerWatcher& watch = {});

// The deck each candidate of the searches runs at `segments`: five
// frequencies evenly over the band, both directions along the boom at each
// and the grid over the rear half at the middle one.
std::string OptimizerSearchDeck(const YagiData& antenna, double diameterMm, int segments,
                                double lowMhz, double highMhz);

// The boxes a builder accepts, in wavelengths: the reflector, the radiator
// and the directors' lengths, and the least spacing.
inline constexpr double kLeastReflector = 0.45, kMostReflector = 0.56;
inline constexpr double kLeastRadiator = 0.38, kMostRadiator = 0.54;
inline constexpr double kLeastDirector = 0.36, kMostDirector = 0.48;
inline constexpr double kLeastSpacing = 0.04;

}  // namespace antcalc
