// The one reader of nec2c's output: the committed runs of the 10-element
// design at 145 MHz (its sweep, the curves and the cuts at the centre),
// also under a locale whose decimal separator is a comma, and the one rule
// for figures missing, not finite or impossible.
#include "nec/nec_output.h"

#include <gtest/gtest.h>

#include <clocale>
#include <sstream>
#include <string>
#include <vector>

#include "unit/comma_locale.h"
#include "unit/fixture_files.h"

namespace antcalc {
namespace {

constexpr std::size_t kSweepPoints = 21, kCurvesFrequencies = 31;

void ExpectPoint(const NecPoint& point, double mhz, double r, double x, double forward,
                 double backward) {
  EXPECT_DOUBLE_EQ(point.frequencyMhz, mhz);
  EXPECT_DOUBLE_EQ(point.resistance, r);
  EXPECT_DOUBLE_EQ(point.reactance, x);
  EXPECT_DOUBLE_EQ(point.forwardGainDbi, forward);
  EXPECT_DOUBLE_EQ(point.backwardGainDbi, backward);
}

// The figures as the committed output prints them at 142.1, 145 and 147.9 MHz.
void ExpectFixtureFigures(const std::vector<NecPoint>& points) {
  ASSERT_EQ(points.size(), kSweepPoints);
  ExpectPoint(points.front(), 142.1, 35.546, 1.8692, 14.29, -3.16);
  ExpectPoint(points[kSweepPoints / 2], 145.0, 35.073, 50.158, 13.22, -1.75);
  ExpectPoint(points.back(), 147.9, 13.184, 57.352, 10.07, 1.78);
}

TEST(ReadNecSweep, ReadsTheSweepOfTheCommittedOutput) {
  std::setlocale(LC_ALL, "C");
  const std::string output = test::ReadGzipFixture("nec2c_yagi_145_10.out.gz");
  ASSERT_FALSE(output.empty()) << "the fixture cannot be read";
  const NecSweep sweep = ReadNecSweep(output, "");
  EXPECT_EQ(sweep.fault, NecOutputFault::None);
  ExpectFixtureFigures(sweep.points);
}

TEST(ReadNecSweep, ReadsTheSameUnderACommaLocale) {
  const std::string output = test::ReadGzipFixture("nec2c_yagi_145_10.out.gz");
  ASSERT_FALSE(output.empty()) << "the fixture cannot be read";
  for (const test::Locale& locale : test::kCommaLocales) {
    test::CommaLocale comma(locale.name, locale.charmap);
    if (!comma.active()) GTEST_SKIP() << "SKIP: no locale " << locale.name << " could be made";
    SCOPED_TRACE(locale.name);
    ExpectFixtureFigures(ReadNecSweep(output, "").points);
  }
}

// The curves' run: every frequency with both cuts, 181 directions each.
TEST(ReadNecResults, ReadsEveryDirectionOfTheCommittedCurvesRun) {
  const NecResults results =
      ReadNecResults(test::ReadGzipFixture("nec2c_yagi_145_10_curves.out.gz"));
  EXPECT_EQ(results.fault, NecOutputFault::None);
  const std::vector<NecFrequencyResult>& frequencies = results.frequencies;
  ASSERT_EQ(frequencies.size(), kCurvesFrequencies);
  EXPECT_DOUBLE_EQ(frequencies[0].frequencyMhz, 140.65);
  EXPECT_DOUBLE_EQ(frequencies[0].resistance, 48.795);
  EXPECT_DOUBLE_EQ(frequencies[0].reactance, -3.7921);
  ASSERT_EQ(frequencies[0].directions.size(), 362u);
  EXPECT_DOUBLE_EQ(frequencies[0].directions[90].phiDeg, 180);
  EXPECT_DOUBLE_EQ(frequencies[0].directions[90].totalGainDbi, 0.22);
  EXPECT_DOUBLE_EQ(frequencies[0].gains.forwardDbi, 14.07);
  EXPECT_DOUBLE_EQ(frequencies[0].gains.backwardDbi, 0.22);
  EXPECT_DOUBLE_EQ(frequencies[15].frequencyMhz, 145);
  ASSERT_EQ(frequencies.back().directions.size(), 362u);
  EXPECT_DOUBLE_EQ(frequencies.back().directions[181].thetaDeg, 90);
  EXPECT_DOUBLE_EQ(frequencies.back().directions.back().thetaDeg, -270);
}

// nec2c prints a frequency with five digits: the deck's FR cards give it
// whole, each card's steps in order; a count that does not match the
// frequencies leaves the printed ones, and the output is incomplete.
TEST(ReadNecResults, TakesEachFrequencyFromTheDeck) {
  EXPECT_EQ(DeckFrequencies("GW 1 3 0 0 0 0 1 0 0.001\nFR 0 3 0 0 1257.12 2.592\n"
                            "RP 0 1 1 1000 90 0 0 0\nFR 0 1 0 0 1296 0\nEN\n"),
            (std::vector<double>{1257.12, 1257.12 + 2.592, 1257.12 + 2 * 2.592, 1296}));
  EXPECT_TRUE(DeckFrequencies("FR 1 3 0 0 100 1.01\n").empty()) << "multiplied steps";
  const std::string output = test::ReadGzipFixture("nec2c_yagi_145_10.out.gz");
  ASSERT_FALSE(output.empty()) << "the fixture cannot be read";
  const NecSweep sweep = ReadNecSweep(output, "FR 0 21 0 0 142.1234 0.2899\n");
  ASSERT_EQ(sweep.points.size(), kSweepPoints);
  EXPECT_EQ(sweep.points.front().frequencyMhz, 142.1234);
  EXPECT_EQ(sweep.points.back().frequencyMhz, 142.1234 + 20 * 0.2899);
  const NecResults other = ReadNecResults(output, "FR 0 3 0 0 1 1\n");
  EXPECT_EQ(other.frequencies.back().frequencyMhz, 147.9);
  EXPECT_EQ(other.fault, NecOutputFault::Incomplete);
  const NecResults curves = ReadNecResults(test::ReadGzipFixture("nec2c_yagi_145_10_curves.out.gz"),
                                           "FR 0 31 0 0 140.6543 0.2901\n");
  ASSERT_EQ(curves.frequencies.size(), kCurvesFrequencies);
  EXPECT_EQ(curves.frequencies[1].frequencyMhz, 140.6543 + 0.2901);
  EXPECT_EQ(curves.frequencies.back().frequencyMhz, 140.6543 + 30 * 0.2901);
}

// Output cut off, as a nec2c stopped half-way leaves it: fewer frequencies,
// and so, against the deck's, an incomplete output.
TEST(ReadNecResults, GivesFewerFrequenciesForOutputCutOff) {
  const std::string output = test::ReadGzipFixture("nec2c_yagi_145_10.out.gz");
  const std::string half = output.substr(0, output.size() / 2);
  EXPECT_LT(ReadNecResults(half).frequencies.size(), kSweepPoints);
  EXPECT_EQ(ReadNecResults(half, test::ReadFixture("yagi_145_10.nec")).fault,
            NecOutputFault::Incomplete);
  EXPECT_TRUE(ReadNecResults("").frequencies.empty());
  EXPECT_EQ(ReadNecResults("").fault, NecOutputFault::Incomplete);
}

// The output with field `field` (counted from 0, blank-separated) of the
// line `below` lines under the n-th line holding `marker` replaced by `to`;
// an empty `to` drops the line's text.
std::string Spoilt(std::string output, const std::string& marker, int n, int below, int field,
                   const std::string& to) {
  std::size_t at = 0;
  for (int i = 0; i < n; ++i) at = output.find(marker, at) + 1;
  at = output.rfind('\n', at) + 1;
  for (int i = 0; i < below; ++i) at = output.find('\n', at) + 1;
  const std::size_t end = output.find('\n', at);
  std::istringstream fields(output.substr(at, end - at));
  std::string line;
  int index = 0;
  for (std::string word; fields >> word; ++index) line += " " + (index == field ? to : word);
  return output.replace(at, end - at, to.empty() ? "" : line);
}

// One rule for every figure: a sweep whose second point lacks its feed
// line, or whose figures are not numbers, gives no points and its fault,
// never the first point's impedance carried over or a NaN.
TEST(ReadNecSweep, RefusesAMissingOrNonFiniteFigure) {
  const std::string output = test::ReadGzipFixture("nec2c_yagi_145_10.out.gz");
  ASSERT_FALSE(output.empty()) << "the fixture cannot be read";
  const std::string deck = test::ReadFixture("yagi_145_10.nec");
  const NecSweep whole = ReadNecSweep(output, deck);
  EXPECT_EQ(whole.fault, NecOutputFault::None);
  EXPECT_EQ(whole.points.size(), kSweepPoints);
  struct Case {
    const char* what;
    std::string output;
    NecOutputFault fault;
  } const cases[] = {
      {"the second feed line gone", Spoilt(output, "ANTENNA INPUT", 2, 3, 0, ""),
       NecOutputFault::Incomplete},
      {"cut short", output.substr(0, output.size() / 2), NecOutputFault::Incomplete},
      {"no output", "", NecOutputFault::Incomplete},
      {"resistance NAN", Spoilt(output, "ANTENNA INPUT", 3, 3, 6, "NAN"),
       NecOutputFault::NotFinite},
      {"reactance -NAN", Spoilt(output, "ANTENNA INPUT", 21, 3, 7, "-NAN"),
       NecOutputFault::NotFinite},
      {"backward gain INF", Spoilt(output, "RADIATION PATTERNS", 5, 6, 4, "INF"),
       NecOutputFault::NotFinite},
      {"forward gain nan", Spoilt(output, "RADIATION PATTERNS", 21, 5, 4, "nan"),
       NecOutputFault::NotFinite},
      {"frequency NAN", Spoilt(output, "FREQUENCY :", 4, 0, 2, "NAN"), NecOutputFault::NotFinite},
      {"resistance negative", Spoilt(output, "ANTENNA INPUT", 7, 3, 6, "-2.4100E+01"),
       NecOutputFault::Impossible},
      {"resistance zero", Spoilt(output, "ANTENNA INPUT", 8, 3, 6, "0.0000E+00"),
       NecOutputFault::Impossible},
      {"resistance 1e300", Spoilt(output, "ANTENNA INPUT", 9, 3, 6, "1.0000E+300"),
       NecOutputFault::Impossible},
      {"reactance -2e6", Spoilt(output, "ANTENNA INPUT", 10, 3, 7, "-2.0000E+06"),
       NecOutputFault::Impossible},
      {"forward gain 1e300", Spoilt(output, "RADIATION PATTERNS", 11, 5, 4, "1.0E+300"),
       NecOutputFault::Impossible},
  };
  for (const Case& c : cases) {
    const NecSweep sweep = ReadNecSweep(c.output, deck);
    EXPECT_EQ(sweep.fault, c.fault) << c.what;
    EXPECT_TRUE(sweep.points.empty()) << c.what;
  }
}

// Where an output has more than one fault, a figure printed but broken is
// named before anything missing, the first in the output's order; a
// frequency whose frequency line is gone is missing, not the one before.
TEST(ReadNecResults, NamesTheFirstBrokenFigureBeforeAnythingMissing) {
  const std::string output = test::ReadGzipFixture("nec2c_yagi_145_10.out.gz");
  ASSERT_FALSE(output.empty()) << "the fixture cannot be read";
  const std::string deck = test::ReadFixture("yagi_145_10.nec");
  const std::string firstNan = Spoilt(output, "ANTENNA INPUT", 1, 3, 6, "NAN");
  struct Case {
    const char* what;
    std::string output;
    NecOutputFault fault;
  } const cases[] = {
      {"resistance NAN, then cut short", firstNan.substr(0, firstNan.size() / 2),
       NecOutputFault::NotFinite},
      {"the second feed line gone, a gain NAN after it",
       Spoilt(Spoilt(output, "RADIATION PATTERNS", 5, 5, 4, "NAN"), "ANTENNA INPUT", 2, 3, 0, ""),
       NecOutputFault::NotFinite},
      {"resistance negative, a gain NAN after it",
       Spoilt(Spoilt(output, "RADIATION PATTERNS", 5, 5, 4, "NAN"), "ANTENNA INPUT", 2, 3, 6,
              "-1.0000E+00"),
       NecOutputFault::Impossible},
      {"a gain 1e300, a resistance NAN after it",
       Spoilt(Spoilt(output, "ANTENNA INPUT", 5, 3, 6, "NAN"), "RADIATION PATTERNS", 2, 5, 4,
              "1.0E+300"),
       NecOutputFault::Impossible},
      {"the second frequency line gone", Spoilt(output, "FREQUENCY :", 2, 0, 0, ""),
       NecOutputFault::Incomplete},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadNecResults(c.output, deck).fault, c.fault) << c.what;
    EXPECT_EQ(ReadNecSweep(c.output, deck).fault, c.fault) << c.what;
  }
}

// The front-to-rear ratio looks over every direction of the rear half the
// deck asks for: with the sweep's two directions it is the front-to-back
// ratio; with both cuts at the centre the worst lobe lies in the H-plane,
// 1.3 dB above the backward one.
TEST(ReadNecSweep, TakesTheWorstLobeOfTheRearHalf) {
  const NecSweep sweep = ReadNecSweep(test::ReadGzipFixture("nec2c_yagi_145_10.out.gz"),
                                      test::ReadFixture("yagi_145_10.nec"));
  ASSERT_EQ(sweep.points.size(), kSweepPoints);
  for (const NecPoint& p : sweep.points)
    EXPECT_DOUBLE_EQ(FrontToRearDb(p), p.forwardGainDbi - p.backwardGainDbi);
  const NecSweep cuts = ReadNecSweep(test::ReadGzipFixture("nec2c_yagi_145_10_cuts.out.gz"),
                                     test::ReadFixture("yagi_145_10_cuts.nec"));
  ASSERT_EQ(cuts.points.size(), 1u);
  const NecPoint& centre = cuts.points.front();
  EXPECT_DOUBLE_EQ(centre.frequencyMhz, 145);
  EXPECT_DOUBLE_EQ(centre.forwardGainDbi, 13.22);
  EXPECT_DOUBLE_EQ(centre.backwardGainDbi, -1.75);
  EXPECT_NEAR(FrontToRearDb(centre), 13.64, 1e-9);
}

}  // namespace
}  // namespace antcalc
