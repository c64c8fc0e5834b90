// The build tolerance's Monte-Carlo: the antennas it builds keep within the
// tolerance and are the same on every run; its figures, on a model of
// nec2c whose worst SWR and gain follow two elements' errors, are the
// spread the errors give; a failure of nec2c is its failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <string>
#include <vector>

#include "unit/yagi/yagi_fixtures.h"
#include "unit/yagi/yagi_tuning_model.h"
#include "yagi/yagi_build_tolerance.h"

namespace antcalc {
namespace {

// The places of the elements (cm from the reflector).
std::vector<double> PlacesOf(const YagiData& a) {
  std::vector<double> places{0, a.ReflectorSpacing};
  for (int i = 1; i <= a.ElementCount - 2; ++i)
    places.push_back(places.back() + a.DirectorSpacing[i]);
  return places;
}

std::vector<double> LengthsOf(const YagiData& a) {
  std::vector<double> lengths{a.ReflectorLength, a.RadiatorLength};
  for (int i = 1; i <= a.ElementCount - 2; ++i) lengths.push_back(a.DirectorLength[i]);
  return lengths;
}

TEST(YagiBuildTolerance, BuildsWithinTheToleranceTheSameOnEveryRun) {
  const YagiData design = test::Computed(145, 10);
  const std::vector<YagiData> built = BuiltAntennas(design, {1, 2}, kBuiltAntennas);
  ASSERT_EQ(built.size(), static_cast<std::size_t>(kBuiltAntennas));
  double mostLength = 0, mostPlace = 0;
  for (const YagiData& a : built) {
    const std::vector<double> lengths = LengthsOf(a), places = PlacesOf(a);
    for (std::size_t i = 0; i < lengths.size(); ++i) {
      mostLength = std::max(mostLength, std::fabs(lengths[i] - LengthsOf(design)[i]) * 10);
      mostPlace = std::max(mostPlace, std::fabs(places[i] - PlacesOf(design)[i]) * 10);
    }
    EXPECT_NEAR(a.BoomLength, places.back(), 1e-9);
  }
  // Within the tolerance and filling it.
  EXPECT_LE(mostLength, 1);
  EXPECT_GT(mostLength, 0.95);
  EXPECT_LE(mostPlace, 2);
  EXPECT_GT(mostPlace, 1.9);
  const std::vector<YagiData> again = BuiltAntennas(design, {1, 2}, kBuiltAntennas);
  EXPECT_EQ(LengthsOf(again[7]), LengthsOf(built[7]));
  EXPECT_EQ(PlacesOf(again[7]), PlacesOf(built[7]));
  EXPECT_NE(LengthsOf(built[7]), LengthsOf(built[8]));
}

TEST(YagiBuildTolerance, PercentileLiesBetweenTheNearestRanks) {
  struct Case {
    std::vector<double> values;
    double share, expected;
  };
  for (const Case& c : {Case{{5, 1, 3, 2, 4}, 0.5, 3}, Case{{5, 1, 3, 2, 4}, 0.9, 4.6},
                        Case{{2, 1}, 0.5, 1.5}, Case{{7}, 0.9, 7}})
    EXPECT_DOUBLE_EQ(Percentile(c.values, c.share), c.expected);
}

// A model whose SWR at 50 ohms is 1.1 plus a tenth for each mm the
// radiator is off (R alone, X 0), the same at every frequency, and whose
// gain is 12 dBi plus half a dB for each mm the reflector is off.
NecRunner SpreadModel(const YagiData& design) {
  return test::InTurn([design](const std::string& deck) {
    const double reflectorMm = (test::HalfLength(deck, 1) * 2000) - design.ReflectorLength * 10;
    const double radiatorMm = (test::HalfLength(deck, 2) * 2000) - design.RadiatorLength * 10;
    int steps = 0;
    double low = 0, step = 0;
    std::sscanf(deck.c_str() + deck.find("FR "), "FR 0 %d 0 0 %lf %lf", &steps, &low, &step);
    NecEvaluation e;
    e.ok = true;
    for (int i = 0; i < steps; ++i) {
      const double gain = 12 + 0.5 * reflectorMm;
      e.points.push_back(
          {low + i * step, 50 * (1.1 + 0.1 * std::fabs(radiatorMm)), 0, gain, gain - 25});
    }
    return e;
  });
}

TEST(YagiBuildTolerance, GivesTheSpreadTheErrorsMake) {
  std::setlocale(LC_ALL, "C");
  const YagiData design = test::Computed(145, 10);
  const BuildToleranceOutcome a =
      MeasureBuildTolerance(design, {1, 2}, 8, 144, 146, 41, SpreadModel(design));
  ASSERT_TRUE(a.ok);
  const BuildFigures& f = a.figures;
  EXPECT_EQ(f.antennas, kBuiltAntennas);
  EXPECT_EQ(f.tolerance.positionMm, 2);
  // The figures of the antennas drawn, worked out here from their errors.
  std::vector<double> worst;
  double least = INFINITY, most = -INFINITY;
  for (const YagiData& built : BuiltAntennas(design, {1, 2}, kBuiltAntennas)) {
    worst.push_back(1.1 + 0.1 * std::fabs(built.RadiatorLength - design.RadiatorLength) * 10);
    const double gain = 12 + 0.5 * (built.ReflectorLength - design.ReflectorLength) * 10;
    least = std::min(least, gain);
    most = std::max(most, gain);
  }
  // The model reads the lengths back from the decks, which hold six
  // significant digits: a hundredth of a millimetre.
  EXPECT_NEAR(f.worstSwrMedian, Percentile(worst, 0.5), 1e-3);
  EXPECT_NEAR(f.worstSwrP90, Percentile(worst, 0.9), 1e-3);
  EXPECT_NEAR(f.gainSpreadDb, most - least, 1e-3);
  // What errors even within ±1 mm give, the range covered stratum by
  // stratum: 1.15 and 1.19, 1 dB.
  EXPECT_NEAR(f.worstSwrMedian, 1.15, 0.005);
  EXPECT_NEAR(f.worstSwrP90, 1.19, 0.005);
  EXPECT_GT(f.gainSpreadDb, 0.93);
  EXPECT_LE(f.gainSpreadDb, 1);
  EXPECT_NEAR(f.mostGainDbi - f.leastGainDbi, f.gainSpreadDb, 1e-12);
  // The same figures on every run.
  const BuildToleranceOutcome b =
      MeasureBuildTolerance(design, {1, 2}, 8, 144, 146, 41, SpreadModel(design));
  EXPECT_EQ(b.figures.worstSwrMedian, f.worstSwrMedian);
  EXPECT_EQ(b.figures.worstSwrP90, f.worstSwrP90);
  EXPECT_EQ(b.figures.gainSpreadDb, f.gainSpreadDb);
}

TEST(YagiBuildTolerance, FailsWhereNec2cFailsOrCutsTheBandShort) {
  const YagiData design = test::Computed(145, 5);
  const NecRunner failing = test::InTurn([](const std::string&) {
    NecEvaluation e;
    e.failure.kind = NecFailureKind::TimedOut;
    return e;
  });
  const BuildToleranceOutcome failed =
      MeasureBuildTolerance(design, {1, 2}, 8, 144, 146, 41, failing);
  EXPECT_FALSE(failed.ok);
  EXPECT_EQ(failed.failure.kind, NecFailureKind::TimedOut);
  const NecRunner truncated = test::InTurn([](const std::string&) {
    NecEvaluation e;
    e.ok = true;
    e.points.push_back({145, 50, 0, 10, 0});
    return e;
  });
  const BuildToleranceOutcome cut =
      MeasureBuildTolerance(design, {1, 2}, 8, 144, 146, 41, truncated);
  EXPECT_FALSE(cut.ok);
  EXPECT_EQ(cut.failure.fault, NecOutputFault::Incomplete);
}

}  // namespace
}  // namespace antcalc
