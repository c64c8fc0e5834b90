#include "tune_bench.h"

#include <chrono>
#include <cstdio>
#include <vector>

#include "nec/nec_child.h"
#include "spread.h"
#include "two_cores.h"
#include "yagi/yagi_compute.h"
#include "yagi/yagi_tuning.h"

namespace antcalc::bench {

namespace {

// Each run is seconds of nec2c: a few make a steady enough median.
constexpr int kTuneRuns = 5;
constexpr double kTargetSeconds15 = 5;

// Seconds of TuneYagi for F N with the default tube, or a
// negative value where nec2c failed.
double TuneSeconds(double frequencyMhz, int elements) {
  YagiData design;
  design.Frequency = frequencyMhz;
  design.ElementCount = elements;
  ComputeYagi(design);
  const auto start = std::chrono::steady_clock::now();
  const TuningOutcome outcome =
      TuneYagi({design, DefaultElementDiameterMm(frequencyMhz), 0, BoomMount::InsulatedAbove},
               ChildNecRunner(60));
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return outcome.ok ? seconds : -1;
}

}  // namespace

void RunTuneBench() {
  if (!Nec2cInstalled()) {
    std::printf("\nantcalc yagi --tune: nec2c is not installed, not measured\n");
    return;
  }
  const TwoCores cores;
  std::printf("\nantcalc yagi 145 N --tune, tube lambda/200, %d runs each, %s\n", kTuneRuns,
              cores.Held() ? "on two cores" : "on every core (could not hold two)");
  for (const int elements : {10, 15}) {
    std::vector<double> seconds;
    for (int i = 0; i < kTuneRuns; ++i) {
      const double s = TuneSeconds(145, elements);
      if (s < 0) {
        std::printf("  %2d elements: nec2c failed\n", elements);
        return;
      }
      seconds.push_back(s);
    }
    const Spread spread = SpreadOf(seconds);
    std::printf("  %2d elements %6.2f s median (%.2f to %.2f)", elements, spread.median, spread.min,
                spread.max);
    if (elements == 15)
      std::printf(", target at most %.0f s: %s", kTargetSeconds15,
                  spread.median <= kTargetSeconds15 ? "met" : "MISSED");
    std::printf("\n");
  }
}

}  // namespace antcalc::bench
