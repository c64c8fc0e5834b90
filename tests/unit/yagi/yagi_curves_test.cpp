// The curves deck made from a Yagi's deck, the curves out of nec2c's output
// of it (a committed run of the 10-element design at 145 MHz) and the beam
// width.
#include "yagi/yagi_curves.h"
#include "unit/yagi/yagi_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace antcalc {
namespace {

using test::Lines;

TEST(YagiCurvesDeck, KeepsGeometryAndFeedAndAsksForTheCutsAtEveryFrequency) {
  const std::vector<std::string> lines =
      Lines(YagiCurvesDeck(test::ReadFixture("yagi_145_10.nec"), 145));
  const auto at = std::find(lines.begin(), lines.end(), "GE 0");
  ASSERT_EQ(lines.end() - at, 3 + 3 * kCurvesSweepSteps + 1);
  EXPECT_EQ(
      std::vector<std::string>(at, at + 6),
      (std::vector<std::string>{"GE 0", "EX 0 2 11 0 1 0", "PT -1 0 0 0", "FR 0 1 0 0 140.65 0",
                                "RP 0 1 181 1000 90 0 0 2", "RP 0 181 1 1000 90 0 -2 0"}));
  EXPECT_EQ(at[3 + 3 * (kCurvesSweepSteps / 2)], "FR 0 1 0 0 145 0");
  EXPECT_EQ(lines[lines.size() - 4], "FR 0 1 0 0 149.35 0");
  EXPECT_EQ(lines.back(), "EN");
  int wires = 0;
  for (const std::string& line : lines) wires += line.rfind("GW ", 0) == 0;
  EXPECT_EQ(wires, 10);
  // The cuts alone: the same geometry, one frequency, the deck --simulate
  // runs beside the sweep.
  EXPECT_EQ(YagiCutsDeck(test::ReadFixture("yagi_145_10.nec"), 145),
            test::ReadFixture("yagi_145_10_cuts.nec"));
}

TEST(YagiCurvesDeck, DropsEveryEarlierRunCardOfAnyDeck) {
  // A tuned deck may load its wires and end with XQ; the loads stay, the
  // run cards go, and a card that merely starts like one (a comment) stays.
  const std::string deck =
      "CM FRont\nCE\nGW 1 5 0 -1 0 0 1 0 0.001\nGE 0\nEX 0 1 3 0 1 0\nLD 5 1 0 0 5.8e7\n"
      "PT -1\nFR 0 1 0 0 432\nRP 0 1 1 1000 90 0 0 0\nXQ\nEN\n";
  const std::vector<std::string> lines = Lines(YagiCurvesDeck(deck, 432));
  const std::vector<std::string> head(lines.begin(), lines.begin() + 7);
  EXPECT_EQ(head, (std::vector<std::string>{"CM FRont", "CE", "GW 1 5 0 -1 0 0 1 0 0.001", "GE 0",
                                            "EX 0 1 3 0 1 0", "LD 5 1 0 0 5.8e7", "PT -1 0 0 0"}));
  int runs = 0;
  for (const std::string& line : lines) runs += line == "EN" || line == "XQ" || line == "PT -1";
  EXPECT_EQ(runs, 1);
}

TEST(CurvesFromResults, GivesTheSweepAndBothCuts) {
  const std::optional<YagiCurves> curves =
      CurvesFromResults(ReadNecResults(test::ReadGzipFixture("nec2c_yagi_145_10_curves.out.gz")));
  ASSERT_TRUE(curves);
  ASSERT_EQ(curves->sweep.size(), 31u);
  EXPECT_DOUBLE_EQ(curves->centreMhz, 145);
  EXPECT_NEAR(curves->sweep.back().frequencyMhz, 149.35, 1e-9);
  const SweepPoint& first = curves->sweep.front();
  EXPECT_DOUBLE_EQ(first.gainDbi, 14.07);
  EXPECT_NEAR(first.frontToBackDb, 14.07 - 0.22, 1e-12);
  EXPECT_NEAR(first.swr, 1.084, 0.001);
  // The sweep's middle point and the cuts are the same frequency.
  EXPECT_DOUBLE_EQ(curves->sweep[15].frequencyMhz, 145);
  ASSERT_EQ(curves->pattern.size(), 181u);
  EXPECT_DOUBLE_EQ(curves->sweep[15].gainDbi, curves->pattern.front().ePlaneDbi);
  EXPECT_DOUBLE_EQ(curves->pattern.front().ePlaneDbi, curves->pattern.front().hPlaneDbi);
  EXPECT_DOUBLE_EQ(curves->pattern[90].angleDeg, 180);
  // Backwards is the same direction in both cuts.
  EXPECT_DOUBLE_EQ(curves->pattern[90].ePlaneDbi, curves->pattern[90].hPlaneDbi);
  EXPECT_DOUBLE_EQ(curves->pattern[90].ePlaneDbi,
                   curves->sweep[15].gainDbi - curves->sweep[15].frontToBackDb);
  // The front-to-rear ratio: the worst lobe over the rear halves (90° to
  // 270°) of both cuts, here in the H-plane, 1.3 dB above the backward one.
  double worst = -INFINITY;
  for (const PatternPoint& p : curves->pattern)
    if (p.angleDeg >= 90 && p.angleDeg <= 270) worst = std::max({worst, p.ePlaneDbi, p.hPlaneDbi});
  EXPECT_DOUBLE_EQ(curves->sweep[15].frontToRearDb, curves->sweep[15].gainDbi - worst);
  EXPECT_NEAR(curves->sweep[15].frontToRearDb, 13.64, 1e-9);
  for (const SweepPoint& p : curves->sweep) EXPECT_LE(p.frontToRearDb, p.frontToBackDb);
}

TEST(CurvesFromResults, RefusesACutShortRun) {
  const std::string output = test::ReadGzipFixture("nec2c_yagi_145_10_curves.out.gz");
  ASSERT_FALSE(output.empty());
  for (const double share : {0.3, 0.9})
    EXPECT_FALSE(CurvesFromResults(ReadNecResults(
        output.substr(0, static_cast<std::size_t>(static_cast<double>(output.size()) * share)))))
        << share;
  // The H-plane's last direction missing.
  EXPECT_FALSE(CurvesFromResults(ReadNecResults(output.substr(0, output.rfind(" -270.00")))));
  EXPECT_FALSE(CurvesFromResults({}));
}

// The curves name the fault of the run they are read from: a gain that is
// not a number even where the run is also cut short.
TEST(ReadCurves, NamesTheFaultOfTheRun) {
  const std::string output = test::ReadGzipFixture("nec2c_yagi_145_10_curves.out.gz");
  ASSERT_FALSE(output.empty());
  EXPECT_EQ(ReadCurves(ReadNecResults(output)).fault, NecOutputFault::None);
  std::string broken = output;
  const std::size_t gain = broken.find("    14.07    14.07 ");
  ASSERT_NE(gain, std::string::npos);
  broken.replace(gain, 18, "    14.07      NAN");
  const std::string cut = broken.substr(0, broken.size() * 9 / 10);
  EXPECT_EQ(ReadCurves(ReadNecResults(output.substr(0, cut.size()))).fault,
            NecOutputFault::Incomplete);
  const CurvesReading reading = ReadCurves(ReadNecResults(cut));
  EXPECT_FALSE(reading.curves);
  EXPECT_EQ(reading.fault, NecOutputFault::NotFinite);
}

// A pattern of 0 dBi forwards falling by `slope` dB a degree upwards and
// `slope * lowFactor` downwards, flat at -30 dBi, in the E-plane; the
// H-plane never more than 1 dB down.
std::vector<PatternPoint> Wedge(double slope, double lowFactor) {
  std::vector<PatternPoint> pattern;
  for (int i = 0; i < kPatternPoints; ++i) {
    const double angle = i * kPatternStepDeg;
    const double off = angle <= 180 ? angle * slope : (360 - angle) * slope * lowFactor;
    pattern.push_back({angle, std::max(-30.0, -off), i == 0 || i == kPatternPoints - 1 ? 0 : -1.0});
  }
  return pattern;
}

TEST(HalfPowerBeamWidth, FindsBothEdgesBetweenThePoints) {
  struct Case {
    double slope, lowFactor, low, high;
  } const cases[] = {{0.1, 1, -30, 30}, {0.25, 2, -6, 12}, {0.7, 1, -3 / 0.7, 3 / 0.7}};
  for (const Case& c : cases) {
    const BeamWidth width = HalfPowerBeamWidth(Wedge(c.slope, c.lowFactor), true);
    ASSERT_TRUE(width.found) << c.slope;
    EXPECT_NEAR(width.lowDeg, c.low, 1e-9) << c.slope;
    EXPECT_NEAR(width.highDeg, c.high, 1e-9) << c.slope;
    EXPECT_NEAR(width.widthDeg, c.high - c.low, 1e-9) << c.slope;
  }
  EXPECT_FALSE(HalfPowerBeamWidth(Wedge(0.1, 1), false).found);
}

TEST(HalfPowerBeamWidth, OfTheCommittedRunIsThatOfALongYagi) {
  const std::optional<YagiCurves> curves =
      CurvesFromResults(ReadNecResults(test::ReadGzipFixture("nec2c_yagi_145_10_curves.out.gz")));
  ASSERT_TRUE(curves);
  const BeamWidth e = HalfPowerBeamWidth(curves->pattern, true);
  const BeamWidth h = HalfPowerBeamWidth(curves->pattern, false);
  ASSERT_TRUE(e.found && h.found);
  // Symmetric about the boom in both planes, the E-plane the narrower.
  EXPECT_NEAR(e.lowDeg, -e.highDeg, 1e-9);
  EXPECT_NEAR(h.lowDeg, -h.highDeg, 1e-9);
  EXPECT_GT(e.widthDeg, 25);
  EXPECT_LT(e.widthDeg, h.widthDeg);
  EXPECT_LT(h.widthDeg, 45);
}

}  // namespace
}  // namespace antcalc
