// The NEC-2 deck, also under a locale whose decimal separator is a comma,
// and the thin-wire limits.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "physics/speed_of_light.h"
#include "unit/comma_locale.h"
#include "unit/yagi/yagi_fixtures.h"
#include "yagi/yagi_compute.h"
#include "yagi/yagi_nec.h"

namespace antcalc {
namespace {

TEST(YagiNecDeck, IsTheCommittedDeckInTheCLocale) {
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(YagiNecDeck(test::Computed(145, 10), DefaultElementDiameterMm(145)),
            test::ReadFixture("yagi_145_10.nec"));
}

TEST(YagiNecDeck, IsTheSameBytesUnderACommaLocale) {
  const std::string expected = test::ReadFixture("yagi_145_10.nec");
  for (const test::Locale& locale : test::kCommaLocales) {
    test::CommaLocale comma(locale.name, locale.charmap);
    if (!comma.active()) GTEST_SKIP() << "SKIP: no locale " << locale.name << " could be made";
    EXPECT_EQ(YagiNecDeck(test::Computed(145, 10), DefaultElementDiameterMm(145)), expected)
        << locale.name;
  }
}

// Every number on the geometry and frequency cards reads as printf's %.6g
// writes it, also where the exponent form is taken (tiny or huge values).
TEST(YagiNecDeck, WritesNumbersAsPercentPointSixG) {
  std::setlocale(LC_ALL, "C");
  for (double mhz : {0.5, 14.0, 145.0, 432.1, 1296.0, 1e5, 3e7}) {
    for (int elements : {3, 15}) {
      for (double diameter : {DefaultElementDiameterMm(mhz), 0.001, 123456.7}) {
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

TEST(CheckNecThinWire, TheThickestElementsAllowedKeepTheRuleAndThickerAreRefused) {
  std::setlocale(LC_ALL, "C");
  for (const auto& [mhz, elements] :
       {std::pair{145.0, 10}, std::pair{145.0, 3}, std::pair{432.0, 15}, std::pair{14.0, 5},
        std::pair{10368.0, 7}}) {
    SCOPED_TRACE(std::to_string(mhz) + " MHz, " + std::to_string(elements) + " elements");
    const YagiData data = test::Computed(mhz, elements);
    const double largest = NecLargestElementDiameterMm(data);
    ExpectThinWires(YagiNecDeck(data, largest), mhz);
    ExpectThinWires(YagiNecDeck(data, DefaultElementDiameterMm(mhz)), mhz);
    EXPECT_EQ(CheckNecThinWire(data, DefaultElementDiameterMm(mhz)), std::nullopt);
    EXPECT_EQ(CheckNecThinWire(data, largest), std::nullopt);
    const std::optional<NecThinWireProblem> thick = CheckNecThinWire(data, largest * 1.001);
    ASSERT_NE(thick, std::nullopt);
    EXPECT_EQ(thick->limit, NecWireLimit::Thickest);
    EXPECT_EQ(thick->limitMm, largest);
    const std::optional<NecThinWireProblem> none = CheckNecThinWire(data, NAN);
    ASSERT_NE(none, std::nullopt);
    EXPECT_EQ(none->limit, NecWireLimit::Thinnest);
  }
  // The tubes builders use on 2 m and 70 cm are modelled.
  EXPECT_EQ(CheckNecThinWire(test::Computed(145, 10), 12), std::nullopt);
  EXPECT_EQ(CheckNecThinWire(test::Computed(432, 15), 6), std::nullopt);
}

}  // namespace
}  // namespace antcalc
