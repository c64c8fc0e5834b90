// The targets of --tune on figures made by hand: each miss named with its
// amount, none where every figure is inside its allowance.
#include <gtest/gtest.h>

#include "unit/yagi/yagi_fixtures.h"
#include "yagi/yagi_tuning_targets.h"

namespace antcalc {
namespace {

// Figures of a 6-element Yagi at 100 MHz that meet every target.
TuningResult Good() {
  TuningResult r;
  r.centre = {100, 10, 15, 50, 0, 1.05};
  r.swr15 = {99.4, 100.6};
  r.bestGainDbi = 10.4;
  r.untunedBestGainDbi = 10.2;
  r.elements = {{"R", 1000, 1050}, {"S", 1000, 941}};
  return r;
}

TEST(TuningTargets, EachMissNamedWithItsAmount) {
  const TuningRequest request{test::Computed(100, 6), 5};
  const struct {
    void (*spoil)(TuningResult&);
    const char* text;
  } cases[] = {
      {[](TuningResult&) {}, nullptr},
      {[](TuningResult& r) { r.centre.swr = 1.31; },
       "SWR bei 100.000 MHz 1.31 statt höchstens 1.20"},
      {[](TuningResult& r) {
         r.swr15 = {99.66, 100.28};
       },
       "SWR ≤ 1.5 nur von -0.34 % bis +0.28 % statt ±0.5 %"},
      {[](TuningResult& r) {
         r.swr15.highMhz.reset();
         r.swr15.lowMhz = 99.8;
       },
       "SWR ≤ 1.5 nur von -0.20 % bis +3.00 % statt ±0.5 %"},
      {[](TuningResult& r) { r.bestGainDbi = 10.62; },
       "Gewinn 0.62 dB unter dem besten in ±3 % (erlaubt 0.5 dB)"},
      {[](TuningResult& r) { r.untunedBestGainDbi = 10.45; },
       "Gewinn 0.45 dB unter dem besten des Entwurfs (erlaubt 0.3 dB)"},
      {[](TuningResult& r) { r.centre.frontToBackDb = 8.3; },
       "Vor-Rück-Verhältnis 8.3 dB, 3.7 dB unter 12 dB"},
      {[](TuningResult& r) { r.elements[1].tunedMm = 938; }, "S um 6.2 % geändert (erlaubt 6 %)"},
  };
  for (const auto& c : cases) {
    TuningResult r = Good();
    c.spoil(r);
    const std::vector<Miss> missed = MissedTargets(request, r);
    if (c.text == nullptr) {
      EXPECT_TRUE(missed.empty()) << missed.front().text;
      continue;
    }
    ASSERT_EQ(missed.size(), 1u) << c.text;
    EXPECT_EQ(missed.front().text, c.text);
    EXPECT_GT(missed.front().amount, 0) << c.text;
  }
}

// F/B counts from six elements on; five may have any.
TEST(TuningTargets, FiveElementsNeedNoFrontToBackRatio) {
  TuningResult r = Good();
  r.centre.frontToBackDb = 6;
  EXPECT_TRUE(MissedTargets({test::Computed(100, 5), 5}, r).empty());
  EXPECT_EQ(MissedTargets({test::Computed(100, 6), 5}, r).size(), 1u);
}

// Fewer misses first, then the smaller sum: a wide miss of one target
// weighs less than two small ones.
TEST(TuningTargets, FewerMissesThenSmallerAmountsCompareLess) {
  const std::vector<Miss> one{{"a", 3}}, two{{"a", 0.1}, {"b", 0.1}}, small{{"a", 1}};
  EXPECT_TRUE(MissesLess(one, two));
  EXPECT_FALSE(MissesLess(two, one));
  EXPECT_TRUE(MissesLess(small, one));
  EXPECT_TRUE(MissesLess({}, small));
}

}  // namespace
}  // namespace antcalc
