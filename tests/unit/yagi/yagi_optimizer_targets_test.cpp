// The optimiser's targets on figures made by hand: the DL6WU curve, each
// target met or missed with its amount, and the one that limits a design.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "yagi/yagi_optimizer_targets.h"

namespace antcalc {
namespace {

TEST(Dl6wuCurve, IsElevenPointFourThreeAtOneWavelength) {
  EXPECT_DOUBLE_EQ(Dl6wuGainDbi(1), 11.43);
  EXPECT_NEAR(Dl6wuGainDbi(10), 19.203, 1e-12);
  EXPECT_NEAR(Dl6wuGainDbi(2.539), 14.575, 5e-4);
}

// Figures of a long-boom design (2.5 wavelengths, curve 14.52 dBi) that
// meet every target.
OptimizedFigures Good() {
  OptimizedFigures f;
  f.gainDbi = 14.8;
  f.frontToBackDb = 25;
  f.frontToRearDb = 21;
  f.swr = 1.05;
  f.worstSwr = 1.15;
  f.leastFrontToBackDb = 19;
  f.leastGainDbi = 14.5;
  f.mostGainDbi = 14.9;
  return f;
}

TEST(OptimizerTargets, EachTargetMetOrMissedByItsAmount) {
  std::setlocale(LC_ALL, "C");
  const struct {
    void (*spoil)(OptimizedFigures&);
    double boom;
    int missed;  // the index of the target missed; -1 for none
    const char* amount;
    const char* remedy;
  } cases[] = {
      {[](OptimizedFigures&) {}, 2.5, -1, "", ""},
      {[](OptimizedFigures& f) { f.worstSwr = 1.35; }, 2.5, 0, "0.15",
       "die DK7ZB-Speisung (--feed dk7zb) oder ein längerer Boom"},
      {[](OptimizedFigures& f) { f.worstSwr = 1.35; }, 0.9, 0, "0.15",
       "ein längerer Boom oder die DK7ZB-Speisung (--feed dk7zb)"},
      {[](OptimizedFigures& f) { f.frontToBackDb = 20.5; }, 2.5, 1, "1.5 dB",
       "ein längerer Boom (--boom-length)"},
      {[](OptimizedFigures& f) { f.leastFrontToBackDb = 17; }, 2.5, 2, "1.0 dB", nullptr},
      {[](OptimizedFigures& f) { f.frontToRearDb = 18.2; }, 2.5, 3, "1.8 dB", nullptr},
      {[](OptimizedFigures& f) { f.gainDbi = 14.4; }, 2.5, 4, "0.12 dBi", nullptr},
      // Below 1.2 wavelengths 0.3 dB under the curve (11.12 at 0.913) is met.
      {[](OptimizedFigures& f) { f.gainDbi = 10.85; }, 0.913, -1, "", ""},
      {[](OptimizedFigures& f) { f.gainDbi = 10.72; }, 0.913, 4, "0.10 dBi", nullptr},
      {[](OptimizedFigures& f) { f.leastGainDbi = 14.3; }, 2.5, 5, "0.10 dB", nullptr},
      // A figure that rounds onto its limit meets it.
      {[](OptimizedFigures& f) { f.worstSwr = 1.2049; }, 2.5, -1, "", ""},
  };
  for (const auto& c : cases) {
    OptimizedFigures f = Good();
    c.spoil(f);
    const std::vector<TargetCheck> targets = CheckTargets(f, c.boom);
    ASSERT_EQ(targets.size(), 6u);
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(targets[i].met, i != c.missed) << targets[i].label;
      if (i == c.missed) {
        EXPECT_EQ(targets[i].amount, c.amount) << targets[i].label;
      }
    }
    const DesignLimit limit = LimitingTarget(targets, c.boom);
    if (c.missed < 0) {
      EXPECT_TRUE(limit.target.empty());
    } else {
      EXPECT_EQ(limit.target, targets[c.missed].label);
      if (c.remedy != nullptr) {
        EXPECT_EQ(limit.remedy, c.remedy);
      }
    }
  }
}

// Missed by more allowances limits more: 0.2 of SWR (two allowances) over
// 4 dB of F/B (1.3).
TEST(OptimizerTargets, TheTargetMissedByMostAllowancesLimits) {
  OptimizedFigures f = Good();
  f.worstSwr = 1.4;
  f.frontToBackDb = 18;
  const std::vector<TargetCheck> targets = CheckTargets(f, 2.5);
  EXPECT_EQ(LimitingTarget(targets, 2.5).target, "SWR im Band höchstens 1.20");
  // Fed by DK7ZB already, only the boom is left to name.
  EXPECT_EQ(LimitingTarget(targets, 2.5, true).remedy, "ein längerer Boom (--boom-length)");
  f.frontToBackDb = 12;
  EXPECT_EQ(LimitingTarget(CheckTargets(f, 2.5), 2.5).target, "V/R bei F mindestens 22 dB");
}

TEST(OptimizerTargets, GainLabelNamesTheCurvesFigure) {
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(CheckTargets(Good(), 2.5)[4].label, "Gewinn bei F ab DL6WU-Kurve 14.52 dBi");
  EXPECT_EQ(CheckTargets(Good(), 0.913)[4].label, "Gewinn bei F ab DL6WU - 0.3 dB: 10.82 dBi");
}

}  // namespace
}  // namespace antcalc
