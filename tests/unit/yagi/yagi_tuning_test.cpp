// The tuning sequence against a model of nec2c, and one live run of the
// tuned, matched deck.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>

#include "nec/nec_child.h"
#include "physics/speed_of_light.h"
#include "unit/yagi/yagi_fixtures.h"
#include "unit/yagi/yagi_tuning_model.h"
#include "yagi/yagi_compute.h"
#include "yagi/yagi_cut_list.h"
#include "yagi/yagi_tuning.h"

namespace antcalc {
namespace {

using test::HalfLength;
using test::ModelRunner;

// The match whose radiator stays within 6 % of the design's is the one
// chosen: the open stub across a long radiator where the radiator resonates
// 5 % short (the hairpin would need 11 %), the hairpin across a short one
// where it resonates 3 % long (the stub would need 9 %).
TEST(YagiTuning, FindsTheModelsBestFactorsAndMatchesIt) {
  const YagiData design = test::Computed(145, 6);
  const struct {
    double resonance;
    MatchKind match;
    double radiatorFactor;
  } cases[] = {{0.95, MatchKind::OpenStub, 0.95 + 25.0 / 400},
               {1.03, MatchKind::Hairpin, 1.03 - 25.0 / 400}};
  for (const auto& c : cases) {
    const TuningOutcome outcome =
        TuneYagi({design, 10, 25, BoomMount::ThroughBonded, 30, ElementMount::ThroughBoom},
                 ModelRunner(design, c.resonance));
    ASSERT_TRUE(outcome.ok);
    const TuningResult& r = outcome.result;
    EXPECT_NEAR(r.parasiticFactor, 0.98, 0.001);
    EXPECT_NEAR(r.radiatorFactor, c.radiatorFactor, 0.0005) << c.resonance;
    EXPECT_EQ(r.match, c.match) << c.resonance;
    EXPECT_LT(r.centre.swr, 1.1) << c.resonance;
    EXPECT_NE(r.deck.find(c.match == MatchKind::Hairpin ? " 0 0 1e+10 0\n" : " 0 0 0 0\n"),
              std::string::npos);
    if (c.match != MatchKind::Hairpin) continue;
    // Through the 25 mm boom the hairpin spans it (25 + 10 mm); above the
    // boom a hundredth of the wavelength (20.5 mm) is enough.
    EXPECT_DOUBLE_EQ(r.hairpin.spacingMm, 35);
    const TuningOutcome above =
        TuneYagi({design, 10, 25, BoomMount::InsulatedAbove, 30, ElementMount::AboveBoom},
                 ModelRunner(design, c.resonance));
    ASSERT_TRUE(above.ok);
    EXPECT_DOUBLE_EQ(above.result.hairpin.spacingMm, 20.5);
  }
  const TuningOutcome outcome =
      TuneYagi({design, 10, 25, BoomMount::ThroughBonded, 30, ElementMount::ThroughBoom},
               ModelRunner(design));
  ASSERT_TRUE(outcome.ok);
  const TuningResult& r = outcome.result;
  ASSERT_EQ(r.elements.size(), 6u);
  EXPECT_EQ(r.elements[0].name, "R");
  EXPECT_NEAR(r.elements[0].tunedMm, design.ReflectorLength * 10 * 0.98, 1.0);
  // Bonded parasitic elements, the split radiator through the boom insulated.
  EXPECT_GT(r.elements[0].boomCorrectionMm, r.elements[1].boomCorrectionMm);
  EXPECT_DOUBLE_EQ(r.elements[0].cutMm, r.elements[0].tunedMm + r.elements[0].boomCorrectionMm);
  EXPECT_DOUBLE_EQ(r.elements[0].positionMm, 30);
  EXPECT_DOUBLE_EQ(r.elements[0].holeMm, 10.5);
}

// The tuning table's places and holes are the cut list's: a tube of
// 10.33 mm takes a hole of 10.9 mm (10.83 rounded up), in its insulating
// sleeve 13.4 mm (13.33), the split radiator through the boom always in a
// sleeve; places to 0.5 mm from the given overhang.
TEST(YagiTuning, PlacesAndHolesAreTheCutLists) {
  const YagiData design = test::Computed(145, 10);
  const struct {
    BoomMount mount;
    ElementMount holes;
    double holeMm, radiatorHoleMm;  // through the boom, the tube alone, none above it
  } cases[] = {{BoomMount::ThroughInsulated, ElementMount::ThroughBoom, 13.4, 13.4},
               {BoomMount::ThroughBonded, ElementMount::ThroughBoom, 10.9, 13.4},
               {BoomMount::InsulatedAbove, ElementMount::Unknown, 10.4, 10.4},
               {BoomMount::InsulatedAbove, ElementMount::AboveBoom, 0, 0}};
  for (const auto& c : cases) {
    const TuningOutcome outcome =
        TuneYagi({design, 10.33, 25, c.mount, 42.3, c.holes}, ModelRunner(design));
    ASSERT_TRUE(outcome.ok);
    const CutList list = MakeCutList(
        design, {10.33, 42.3, c.holes, {}, {}, true, c.mount == BoomMount::ThroughInsulated});
    ASSERT_EQ(outcome.result.elements.size(), list.elements.size());
    for (std::size_t i = 0; i < list.elements.size(); ++i) {
      EXPECT_DOUBLE_EQ(outcome.result.elements[i].positionMm, list.elements[i].positionMm) << i;
      EXPECT_DOUBLE_EQ(outcome.result.elements[i].holeMm, list.elements[i].holeMm) << i;
      EXPECT_DOUBLE_EQ(outcome.result.elements[i].holeMm, i == 1 ? c.radiatorHoleMm : c.holeMm)
          << i;
    }
    EXPECT_DOUBLE_EQ(outcome.result.elements[0].positionMm, 42.5);
  }
}

// A failed run ends the tuning with its reason in whichever step it comes,
// and nothing runs after it; a final sweep that nec2c leaves short, or both
// planes without a point, ends it as incomplete.
TEST(YagiTuning, StopsAtTheFirstFailedRun) {
  const YagiData design = test::Computed(145, 6);
  const TuningRequest request{design, 10, 0, BoomMount::InsulatedAbove};
  const NecRunner model = ModelRunner(design, 1.03);
  int batches = 0, failAt = -1;
  const NecRunner failing = [&](const std::vector<std::string>& decks) {
    if (batches++ != failAt) return model(decks);
    NecEvaluation failed;
    failed.failure = {.kind = NecFailureKind::Status, .status = 1};
    return std::vector<NecEvaluation>(decks.size(), failed);
  };
  ASSERT_TRUE(TuneYagi(request, failing).ok);
  const int all = batches;
  ASSERT_GT(all, 6);  // a batch at least for each step
  for (failAt = 0; failAt < all; ++failAt) {
    batches = 0;
    const TuningOutcome outcome = TuneYagi(request, failing);
    EXPECT_FALSE(outcome.ok) << failAt;
    EXPECT_EQ(batches, failAt + 1);
    EXPECT_EQ(outcome.failure.kind, NecFailureKind::Status) << failAt;
    EXPECT_EQ(outcome.failure.status, 1) << failAt;
  }
  // The second half of the final sweep (its only deck of 30 frequencies) a
  // point short, or the deck of both planes without one.
  for (const char* shortened : {"FR 0 30 ", "RP 0 181 1 1000 90 0 -2 0\n"}) {
    const TuningOutcome outcome = TuneYagi(request, [&](const std::vector<std::string>& decks) {
      std::vector<NecEvaluation> evaluations = model(decks);
      for (std::size_t i = 0; i < decks.size(); ++i)
        if (decks[i].find(shortened) != std::string::npos) evaluations[i].points.pop_back();
      return evaluations;
    });
    EXPECT_FALSE(outcome.ok) << shortened;
    EXPECT_EQ(outcome.failure.kind, NecFailureKind::Output) << shortened;
    EXPECT_EQ(outcome.failure.fault, NecOutputFault::Incomplete) << shortened;
  }
}

// The tuned deck alone, run again through nec2c, gives the figures printed;
// thin tubes take the hairpin, thick ones the open stub, and a 10-element
// design meets every target with either.
TEST(YagiTuning, LiveTunedDeckIsMatchedAndReproducible) {
  if (!Nec2cInstalled()) GTEST_SKIP() << "SKIP: nec2c is not installed";
  const YagiData design = test::Computed(145, 10);
  const double wavelengthMm = WavelengthMm(145);
  const struct {
    double diameterMm;
    MatchKind match;
    const char* farEnd;
  } cases[] = {{wavelengthMm / 400, MatchKind::Hairpin, " 0 0 1e+10 0\n"},
               {wavelengthMm / 100, MatchKind::OpenStub, " 0 0 0 0\n"}};
  for (const auto& c : cases) {
    const TuningOutcome outcome =
        TuneYagi({design, c.diameterMm, 0, BoomMount::InsulatedAbove}, ChildNecRunner(60));
    ASSERT_TRUE(outcome.ok) << static_cast<int>(outcome.failure.kind);
    const TuningResult& r = outcome.result;
    EXPECT_EQ(r.match, c.match) << c.diameterMm;
    EXPECT_NE(r.deck.find(c.farEnd), std::string::npos) << r.deck;
    for (const std::string& missed : r.missedTargets)
      ADD_FAILURE() << c.diameterMm << ": " << missed;
    const NecEvaluation again = ChildNecRunner(60)({r.deck}).front();
    ASSERT_TRUE(again.ok);
    ASSERT_EQ(again.points.size(), static_cast<std::size_t>(kTunedSweepSteps));
    const NecPoint& centre = again.points[kTunedSweepSteps / 2];
    EXPECT_NEAR(centre.frequencyMhz, 145, 1e-6);
    EXPECT_DOUBLE_EQ(centre.resistance, r.centre.resistance);
    EXPECT_DOUBLE_EQ(centre.reactance, r.centre.reactance);
    EXPECT_DOUBLE_EQ(centre.forwardGainDbi, r.centre.gainDbi);
    EXPECT_LE(StandingWaveRatio(centre.resistance, centre.reactance), 1.2);
  }
}

}  // namespace
}  // namespace antcalc
