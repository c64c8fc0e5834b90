// The optimiser against a small analytic model of nec2c whose best antenna
// is known: it is found, its figures and targets come out, the same bytes
// on every run; a failure of nec2c ends it, a broken solution does not.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <sstream>
#include <string>

#include "nec/nec_child.h"
#include "unit/yagi/yagi_fixtures.h"
#include "yagi/yagi_nec.h"
#include "yagi/yagi_optimizer.h"
#include "yagi/yagi_optimizer_targets.h"

namespace antcalc {
namespace {

struct Wire {
  double x = 0, length = 0;  // m
};

std::vector<Wire> WiresOf(const std::string& deck) {
  std::vector<Wire> wires;
  std::istringstream lines(deck);
  for (std::string line; std::getline(lines, line);) {
    int tag = 0, segments = 0;
    double x = 0, y = 0;
    if (std::sscanf(line.c_str(), "GW %d %d %lf %lf", &tag, &segments, &x, &y) == 4)
      wires.push_back({x, -2 * y});
  }
  return wires;
}

// The model's best 5-element antenna at 145 MHz, in wavelengths: the
// lengths R, S, D1..D3, and the elements evenly along the boom.
constexpr double kBest[] = {0.50, 0.47, 0.44, 0.43, 0.42};
constexpr double kFrequency = 145;

// Gain 11.6 dBi at the best, less 40 dB for each square wavelength of
// length off it and 20 for spacings off even ones; the feed 50 ohms at the
// best radiator, X rising 600 ohms a wavelength of radiator and 800 ohms
// for each share of frequency off F (SWR 1.12 at ±0.7 %); F/B 30 dB, the
// rear lobe 25 dB under the forward gain where the deck asks for more than
// two directions.
NecEvaluation Model(const std::string& deck) {
  const double lambda = 299.792458 / kFrequency;
  const std::vector<Wire> wires = WiresOf(deck);
  double gain = 11.6;
  for (std::size_t i = 0; i < wires.size(); ++i) {
    const double off = wires[i].length / lambda - kBest[i];
    gain -= 40 * off * off;
  }
  const double even = wires.back().x / static_cast<double>(wires.size() - 1);
  for (std::size_t i = 1; i < wires.size(); ++i) {
    const double off = (wires[i].x - wires[i - 1].x - even) / lambda;
    gain -= 20 * off * off;
  }
  const double radiator = wires[1].length / lambda - kBest[1];
  NecEvaluation evaluation;
  evaluation.ok = true;
  // Each FR card's frequencies, with the directions of the RP card after it.
  for (std::size_t at = deck.find("FR "); at != std::string::npos; at = deck.find("FR ", at + 1)) {
    int steps = 0;
    double low = 0, step = 0;
    std::sscanf(deck.c_str() + at, "FR 0 %d 0 0 %lf %lf", &steps, &low, &step);
    const bool rear = deck.compare(deck.find("RP ", at), 9, "RP 0 1 2 ") != 0;
    for (int i = 0; i < steps; ++i) {
      const double f = low + i * step;
      const double x = 600 * radiator + 800 * (f / kFrequency - 1);
      evaluation.points.push_back({f, 50, x, gain, gain - 30, rear ? gain - 25 : gain - 30});
    }
  }
  return evaluation;
}

int modelRuns = 0;

NecRunner ModelRunner() {
  return [](const std::vector<std::string>& decks) {
    std::vector<NecEvaluation> evaluations;
    for (const std::string& deck : decks) {
      ++modelRuns;
      evaluations.push_back(Model(deck));
    }
    return evaluations;
  };
}

OptimizerRequest Request() {
  OptimizerRequest r;
  r.design = test::Computed(kFrequency, 5);
  r.elementDiameterMm = 8;
  r.bandLowMhz = kFrequency * 0.993;
  r.bandHighMhz = kFrequency * 1.007;
  r.boomLengthCm = r.design.BoomLength;
  r.searchEvaluations = 1500;
  r.polishEvaluations = 300;
  return r;
}

TEST(YagiOptimizer, FindsTheModelsBestAntenna) {
  modelRuns = 0;
  const OptimizationOutcome outcome = OptimizeYagi(Request(), ModelRunner());
  ASSERT_TRUE(outcome.ok);
  const OptimizerResult& r = outcome.result;
  const double lambda = 29979.2458 / kFrequency;
  EXPECT_NEAR(r.optimized.ReflectorLength / lambda, kBest[0], 0.003);
  EXPECT_NEAR(r.optimized.RadiatorLength / lambda, kBest[1], 0.002);
  for (int i = 1; i <= 3; ++i)
    EXPECT_NEAR(r.optimized.DirectorLength[i] / lambda, kBest[1 + i], 0.003);
  // Evenly along the boom, the last director at its end.
  const double even = r.optimized.BoomLength / 4;
  EXPECT_NEAR(r.optimized.ReflectorSpacing, even, 0.02 * lambda);
  EXPECT_NEAR(r.optimized.BoomLength, Request().boomLengthCm, 0.1);
  EXPECT_NEAR(r.result.gainDbi, 11.6, 0.01);
  EXPECT_NEAR(r.result.worstSwr, 1.12, 0.01);
  EXPECT_NEAR(r.result.frontToRearDb, 25, 1e-9);
  for (const TargetCheck& t : r.targets) EXPECT_TRUE(t.met) << t.label << " " << t.value;
  EXPECT_TRUE(r.limit.target.empty());
  // Every run counted, and the budgets kept to within a generation.
  EXPECT_EQ(r.evaluations, modelRuns);
  EXPECT_LT(r.evaluations, 1500 + 300 + 30 + 2 * 26 + 5);
  EXPECT_EQ(r.band.size(), static_cast<std::size_t>(kBandCheckPoints));
  EXPECT_NE(r.deck.find("FR 0 41 0 0 "), std::string::npos);
  EXPECT_EQ(r.elements.size(), 5u);
  EXPECT_EQ(r.elements[0].positionMm, 30);
}

TEST(YagiOptimizer, GivesTheSameDesignOnEveryRun) {
  const OptimizationOutcome a = OptimizeYagi(Request(), ModelRunner());
  const OptimizationOutcome b = OptimizeYagi(Request(), ModelRunner());
  ASSERT_TRUE(a.ok && b.ok);
  EXPECT_EQ(a.result.deck, b.result.deck);
  EXPECT_EQ(a.result.evaluations, b.result.evaluations);
}

TEST(YagiOptimizer, StopsAtTheFirstFailureOfNec2c) {
  int runs = 0;
  const NecRunner failing = [&runs](const std::vector<std::string>& decks) {
    std::vector<NecEvaluation> evaluations;
    for (const std::string& deck : decks) {
      NecEvaluation e = ++runs < 100 ? Model(deck) : NecEvaluation{};
      if (!e.ok) e.failure = {.kind = NecFailureKind::TimedOut, .timeoutSeconds = 60};
      evaluations.push_back(e);
    }
    return evaluations;
  };
  const OptimizationOutcome outcome = OptimizeYagi(Request(), failing);
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(outcome.failure.kind, NecFailureKind::TimedOut);
  // The batch it failed in was the last one run.
  EXPECT_LT(runs, 100 + 30);
}

// A candidate whose solution broke down is the worst of its generation; the
// search goes on past it.
TEST(YagiOptimizer, GoesOnPastABrokenSolution) {
  int runs = 0;
  const NecRunner breaking = [&runs](const std::vector<std::string>& decks) {
    std::vector<NecEvaluation> evaluations;
    for (const std::string& deck : decks) {
      NecEvaluation e = Model(deck);
      // Every seventh of the search's decks (those with the rear grid).
      if (deck.find("RP 0 7 13 ") != std::string::npos && ++runs % 7 == 0)
        e = {false, {}, NecOutputFailure(NecOutputFault::NotFinite)};
      evaluations.push_back(e);
    }
    return evaluations;
  };
  const OptimizationOutcome outcome = OptimizeYagi(Request(), breaking);
  ASSERT_TRUE(outcome.ok);
  EXPECT_NEAR(outcome.result.result.gainDbi, 11.6, 0.05);
  EXPECT_GT(runs, 700);
}

}  // namespace
}  // namespace antcalc

namespace antcalc {
namespace {

// One short seeded run with nec2c itself: its decks read back (the rear
// grid too), the result checked, the same bytes twice.
TEST(YagiOptimizer, ShortLiveRunGivesTheSameDeckTwice) {
  if (!Nec2cInstalled()) GTEST_SKIP() << "SKIP: nec2c is not installed";
  OptimizerRequest r = Request();
  r.design = test::Computed(kFrequency, 3);
  r.boomLengthCm = r.design.BoomLength;
  r.searchEvaluations = 60;
  r.polishEvaluations = 12;
  const OptimizationOutcome a = OptimizeYagi(r, ChildNecRunner(60));
  const OptimizationOutcome b = OptimizeYagi(r, ChildNecRunner(60));
  ASSERT_TRUE(a.ok && b.ok);
  EXPECT_EQ(a.result.deck, b.result.deck);
  EXPECT_EQ(a.result.band.size(), static_cast<std::size_t>(kBandCheckPoints));
  // A rear lobe was found at F beyond the backward direction alone, and the
  // search beat the design rules' SWR.
  EXPECT_LE(a.result.result.frontToRearDb, a.result.result.frontToBackDb);
  EXPECT_LT(a.result.result.worstSwr, a.result.design.worstSwr);
}

}  // namespace
}  // namespace antcalc
