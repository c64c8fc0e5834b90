// The NEC-2 deck and the reading of nec2c's output, also under a locale
// whose decimal separator is a comma, and the thin-wire limit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "physics/speed_of_light.h"
#include "unit/yagi/yagi_fixtures.h"
#include "yagi/yagi_compute.h"
#include "yagi/yagi_nec.h"

namespace antcalc {
namespace {

// A folder of locales made by this test where the build gives none.
struct OwnLocales {
  std::string folder;
  ~OwnLocales() {
    if (!folder.empty()) std::filesystem::remove_all(folder);
  }
};

// Switches the process to a German locale (decimal comma) for the life of
// the object, from ANTCALC_TEST_LOCPATH or made here with localedef.
class CommaLocale {
 public:
  CommaLocale(const std::string& name, const std::string& charmap) {
    const char* given = std::getenv("ANTCALC_TEST_LOCPATH");
    std::string path = given != nullptr ? given : "";
    if (Use(path, name)) return;
    static OwnLocales own;
    if (own.folder.empty()) {
      char folder[] = "/tmp/antcalc-locales-XXXXXX";
      if (mkdtemp(folder) != nullptr) own.folder = folder;
    }
    if (own.folder.empty()) return;
    const std::string command =
        "localedef -i de_DE -f " + charmap + " " + own.folder + "/" + name + " >/dev/null 2>&1";
    if (std::system(command.c_str()) < 0) return;
    Use(path.empty() ? own.folder : path + ":" + own.folder, name);
  }
  ~CommaLocale() { std::setlocale(LC_ALL, "C"); }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  bool active() const { return active_; }

 private:
  // The C library remembers a locale it did not find in a folder, so the
  // own folder is searched only once the locale is made there.
  bool Use(const std::string& path, const std::string& name) {
    if (path.empty())
      unsetenv("LOCPATH");
    else
      setenv("LOCPATH", path.c_str(), 1);
    active_ = std::setlocale(LC_ALL, name.c_str()) != nullptr &&
              std::string(std::localeconv()->decimal_point) == ",";
    return active_;
  }
  bool active_ = false;
};

struct Locale {
  const char* name;
  const char* charmap;
};
constexpr Locale kCommaLocales[] = {{"de_DE.UTF-8", "UTF-8"}, {"de_DE.ISO-8859-1", "ISO-8859-1"}};

TEST(YagiNecDeck, IsTheCommittedDeckInTheCLocale) {
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(YagiNecDeck(test::Computed(145, 10), 1500.0 / 145),
            test::ReadFixture("yagi_145_10.nec"));
}

TEST(YagiNecDeck, IsTheSameBytesUnderACommaLocale) {
  const std::string expected = test::ReadFixture("yagi_145_10.nec");
  for (const Locale& locale : kCommaLocales) {
    CommaLocale comma(locale.name, locale.charmap);
    if (!comma.active()) GTEST_SKIP() << "SKIP: no locale " << locale.name << " could be made";
    EXPECT_EQ(YagiNecDeck(test::Computed(145, 10), 1500.0 / 145), expected) << locale.name;
  }
}

// Every number on the geometry and frequency cards reads as printf's %.6g
// writes it, also where the exponent form is taken (tiny or huge values).
TEST(YagiNecDeck, WritesNumbersAsPercentPointSixG) {
  std::setlocale(LC_ALL, "C");
  for (double mhz : {0.5, 14.0, 145.0, 432.1, 1296.0, 1e5, 3e7}) {
    for (int elements : {3, 15}) {
      for (double diameter : {1500 / mhz, 0.001, 123456.7}) {
        std::istringstream deck(YagiNecDeck(test::Computed(mhz, elements), diameter));
        for (std::string line; std::getline(deck, line);) {
          if (line.rfind("GW ", 0) != 0 && line.rfind("FR ", 0) != 0) continue;
          std::istringstream fields(line.substr(3));
          for (std::string field; fields >> field;) {
            char printed[32];
            std::snprintf(printed, sizeof printed, "%.6g", std::strtod(field.c_str(), nullptr));
            EXPECT_EQ(field, printed) << line;
          }
        }
      }
    }
  }
}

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
  ASSERT_EQ(points.size(), static_cast<std::size_t>(kNecSweepSteps));
  ExpectPoint(points.front(), 142.1, 35.546, 1.8692, 14.29, -3.16);
  ExpectPoint(points[kNecSweepSteps / 2], 145.0, 35.073, 50.158, 13.22, -1.75);
  ExpectPoint(points.back(), 147.9, 13.184, 57.352, 10.07, 1.78);
}

TEST(ReadNecOutput, ReadsTheSweepOfTheCommittedOutput) {
  std::setlocale(LC_ALL, "C");
  const std::string output = test::ReadGzipFixture("nec2c_yagi_145_10.out.gz");
  ASSERT_FALSE(output.empty()) << "the fixture cannot be read";
  ExpectFixtureFigures(ReadNecOutput(output));
}

TEST(ReadNecOutput, ReadsTheSameUnderACommaLocale) {
  const std::string output = test::ReadGzipFixture("nec2c_yagi_145_10.out.gz");
  ASSERT_FALSE(output.empty()) << "the fixture cannot be read";
  for (const Locale& locale : kCommaLocales) {
    CommaLocale comma(locale.name, locale.charmap);
    if (!comma.active()) GTEST_SKIP() << "SKIP: no locale " << locale.name << " could be made";
    SCOPED_TRACE(locale.name);
    ExpectFixtureFigures(ReadNecOutput(output));
  }
}

// nec2c prints a frequency with five digits: the deck's FR cards give it
// whole, each card's steps in order; a count that does not match the
// points leaves the printed ones.
TEST(ReadNecOutput, TakesEachFrequencyFromTheDeck) {
  EXPECT_EQ(DeckFrequencies("GW 1 3 0 0 0 0 1 0 0.001\nFR 0 3 0 0 1257.12 2.592\n"
                            "RP 0 1 1 1000 90 0 0 0\nFR 0 1 0 0 1296 0\nEN\n"),
            (std::vector<double>{1257.12, 1257.12 + 2.592, 1257.12 + 2 * 2.592, 1296}));
  EXPECT_TRUE(DeckFrequencies("FR 1 3 0 0 100 1.01\n").empty()) << "multiplied steps";
  const std::string output = test::ReadGzipFixture("nec2c_yagi_145_10.out.gz");
  ASSERT_FALSE(output.empty()) << "the fixture cannot be read";
  const std::vector<NecPoint> points = ReadNecOutput(output, "FR 0 21 0 0 142.1234 0.2899\n");
  ASSERT_EQ(points.size(), static_cast<std::size_t>(kNecSweepSteps));
  EXPECT_EQ(points.front().frequencyMhz, 142.1234);
  EXPECT_EQ(points.back().frequencyMhz, 142.1234 + 20 * 0.2899);
  EXPECT_EQ(ReadNecOutput(output, "FR 0 3 0 0 1 1\n").back().frequencyMhz, 147.9);
}

// Output cut off, as a nec2c stopped half-way leaves it: fewer points, so
// the caller sees that the sweep is incomplete.
TEST(ReadNecOutput, GivesFewerPointsForOutputCutOff) {
  const std::string output = test::ReadGzipFixture("nec2c_yagi_145_10.out.gz");
  EXPECT_LT(ReadNecOutput(output.substr(0, output.size() / 2)).size(),
            static_cast<std::size_t>(kNecSweepSteps));
  EXPECT_TRUE(ReadNecOutput("").empty());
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
  EXPECT_EQ(whole.points.size(), static_cast<std::size_t>(kNecSweepSteps));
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
  EXPECT_EQ(NecOutputFaultReason(NecOutputFault::NotFinite), "(Werte nicht endlich)");
  EXPECT_EQ(NecOutputFaultReason(NecOutputFault::Incomplete), "(Ausgabe unvollständig)");
}

// The front-to-rear ratio looks over every direction of the rear half the
// deck asks for: with the sweep's two directions it is the front-to-back
// ratio; with both cuts at the centre the worst lobe lies in the H-plane,
// 1.3 dB above the backward one.
TEST(ReadNecSweep, TakesTheWorstLobeOfTheRearHalf) {
  const NecSweep sweep = ReadNecSweep(test::ReadGzipFixture("nec2c_yagi_145_10.out.gz"),
                                      test::ReadFixture("yagi_145_10.nec"));
  ASSERT_EQ(sweep.points.size(), static_cast<std::size_t>(kNecSweepSteps));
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
  EXPECT_EQ(FrontToRearLine(13.64),
            "F/R 13.64 dB (Vor-Rück-Verhältnis zur schlechtesten rückwärtigen Keule)\n");
}

// A segment (an element's length / 21) must be at least 8 radii long: the
// shortest element decides, the largest diameter is its length / 84.
// Every wire of a deck keeps NEC-2's thin-wire rule: an odd number of
// segments, each at least 8 radii and at most a twentieth of the wavelength
// long.
void ExpectThinWires(const std::string& deck, double mhz) {
  const double wavelength = WavelengthM(mhz);
  int wires = 0;
  for (std::size_t at = deck.find("GW "); at != std::string::npos;
       at = deck.find("\nGW ", at + 1)) {
    int tag = 0, segments = 0;
    double x1, y1, z1, x2, y2, z2, radius;
    ASSERT_EQ(
        std::sscanf(deck.c_str() + at + (deck[at] == '\n'), "GW %d %d %lf %lf %lf %lf %lf %lf %lf",
                    &tag, &segments, &x1, &y1, &z1, &x2, &y2, &z2, &radius),
        9);
    const double segment = std::hypot(x2 - x1, y2 - y1, z2 - z1) / segments;
    EXPECT_EQ(segments % 2, 1) << "wire " << tag;
    EXPECT_GE(segment, 8 * radius * (1 - 1e-5)) << "wire " << tag;
    EXPECT_LE(segment, wavelength / 20) << "wire " << tag;
    ++wires;
  }
  EXPECT_GT(wires, 2);
}

TEST(NecThinWireProblem, TheThickestElementsAllowedKeepTheRuleAndThickerAreRefused) {
  std::setlocale(LC_ALL, "C");
  for (const auto& [mhz, elements] :
       {std::pair{145.0, 10}, std::pair{145.0, 3}, std::pair{432.0, 15}, std::pair{14.0, 5},
        std::pair{10368.0, 7}}) {
    SCOPED_TRACE(std::to_string(mhz) + " MHz, " + std::to_string(elements) + " elements");
    const YagiData data = test::Computed(mhz, elements);
    const double largest = NecLargestElementDiameterMm(data);
    ExpectThinWires(YagiNecDeck(data, largest), mhz);
    ExpectThinWires(YagiNecDeck(data, 1500 / mhz), mhz);  // the default, a two-hundredth
    EXPECT_EQ(NecThinWireProblem(data, 1500 / mhz), std::nullopt);
    EXPECT_EQ(NecThinWireProblem(data, largest), std::nullopt);
    const std::optional<std::string> hint = NecThinWireProblem(data, largest * 1.001);
    ASSERT_NE(hint, std::nullopt);
    EXPECT_NE(NecThinWireProblem(data, NAN), std::nullopt);
    // The figure named is itself accepted, and not far below the limit.
    const double named =
        std::strtod(hint->c_str() + std::strlen("NEC-2 erlaubt hier höchstens "), nullptr);
    EXPECT_EQ(NecThinWireProblem(data, named), std::nullopt) << *hint;
    EXPECT_GT(named, largest * 0.9) << *hint;
  }
  // The tubes builders use on 2 m and 70 cm are modelled.
  EXPECT_EQ(NecThinWireProblem(test::Computed(145, 10), 12), std::nullopt);
  EXPECT_EQ(NecThinWireProblem(test::Computed(432, 15), 6), std::nullopt);
}

}  // namespace
}  // namespace antcalc
