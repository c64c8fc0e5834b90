#include "optimize_bench.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "nec/nec_child.h"
#include "nec/nec_runner.h"
#include "spread.h"
#include "two_cores.h"
#include "yagi/yagi_compute.h"
#include "yagi/yagi_optimizer.h"
#include "yagi/yagi_optimizer_deck.h"

namespace antcalc::bench {

namespace {

struct Case {
  double frequencyMhz;
  int elements;
  double diameterMm, targetSeconds;
};
// Minutes each: one run of each case.
constexpr Case kCases[] = {{145, 10, 8, 120}, {432.2, 15, 4, 300}};

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

OptimizerRequest RequestFor(const Case& c) {
  OptimizerRequest r;
  r.design.Frequency = c.frequencyMhz;
  r.design.ElementCount = c.elements;
  ComputeYagi(r.design);
  r.elementDiameterMm = c.diameterMm;
  r.bandLowMhz = c.frequencyMhz * 0.993;
  r.bandHighMhz = c.frequencyMhz * 1.007;
  r.boomLengthCm = r.design.BoomLength;
  return r;
}

// The median seconds of one solve of the design's deck at `segments`, the
// search's five frequencies and its rear grid, one child at a time.
double SolveSeconds(const OptimizerRequest& r, int segments) {
  const std::string deck =
      OptimizerSearchDeck(r.design, r.elementDiameterMm, segments, r.bandLowMhz, r.bandHighMhz);
  std::vector<double> seconds;
  for (int i = 0; i < 9; ++i) {
    const auto start = std::chrono::steady_clock::now();
    if (!RunNecDecks({deck}, 60).front().ok) return -1;
    seconds.push_back(SecondsSince(start));
  }
  return SpreadOf(seconds).median;
}

}  // namespace

void RunOptimizeBench() {
  if (!Nec2cInstalled()) {
    std::printf("\nantcalc yagi --optimize: nec2c is not installed, not measured\n");
    return;
  }
  const TwoCores cores;
  std::printf("\nantcalc yagi F N --optimize, one run each, %s\n",
              cores.Held() ? "on two cores" : "on every core (could not hold two)");
  for (const Case& c : kCases) {
    const OptimizerRequest request = RequestFor(c);
    const double search = SolveSeconds(request, kSearchSegments);
    const double polish = SolveSeconds(request, kFullSegments);
    const auto start = std::chrono::steady_clock::now();
    const OptimizationOutcome outcome = OptimizeYagi(request, ChildNecRunner(60));
    const double seconds = SecondsSince(start);
    if (!outcome.ok) {
      std::printf("  %g x %d: nec2c failed\n", c.frequencyMhz, c.elements);
      continue;
    }
    const OptimizerResult& r = outcome.result;
    std::printf("  %5g MHz x %2d, %g mm: %6.1f s, %d solves, target at most %.0f s: %s\n",
                c.frequencyMhz, c.elements, c.diameterMm, seconds, r.evaluations, c.targetSeconds,
                seconds <= c.targetSeconds ? "met" : "MISSED");
    std::printf(
        "    one solve %.0f ms at %d segments, %.0f ms at %d; gain %.2f dBi "
        "(curve %+.2f), worst SWR %.2f\n",
        search * 1000, kSearchSegments, polish * 1000, kFullSegments, r.result.gainDbi,
        r.result.gainDbi - r.curveGainDbi, r.result.worstSwr);
  }
}

}  // namespace antcalc::bench
