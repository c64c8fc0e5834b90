// The antenna temperature of known patterns (isotropic, a beam filling one
// half of the sphere), what is not a whole sphere, G/T against a row of
// VE7BQH's tables, and a live full-sphere run of the 10-element design.
#include "nec/antenna_temperature.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "nec/nec_child.h"
#include "nec/nec_runner.h"
#include "unit/yagi/yagi_fixtures.h"
#include "yagi/yagi_curves.h"
#include "yagi/yagi_nec.h"

namespace antcalc {
namespace {

constexpr SkyAndGround kTemperatures{290, 1600};
constexpr double kDegree = M_PI / 180;

// A pattern as nec2c prints a full-sphere RP card: theta 0° to 180°, phi
// from 0° to `lastPhiDeg`, in steps of `stepDeg`, the gain (linear) of
// each direction given by `gain` of its unit vector.
std::vector<NecDirection> Sphere(const std::function<double(double, double, double)>& gain,
                                 int stepDeg = 5, int lastPhiDeg = 355) {
  std::vector<NecDirection> pattern;
  for (int phi = 0; phi <= lastPhiDeg; phi += stepDeg)
    for (int theta = 0; theta <= 180; theta += stepDeg) {
      const double t = theta * kDegree, p = phi * kDegree;
      const double linear = gain(std::sin(t) * std::cos(p), std::sin(t) * std::sin(p), std::cos(t));
      pattern.push_back({static_cast<double>(theta), static_cast<double>(phi),
                         linear > 0 ? 10 * std::log10(linear) : -999.99});
    }
  return pattern;
}

double Isotropic(double, double, double) {
  return 1;
}
// All of it forwards (+x), none backwards.
double ForwardHalf(double x, double, double) {
  return x > 0 ? 6 * x * x : 0;
}

TEST(AntennaTemperature, IsotropicSeesTheMeanOfSkyAndGroundAtEveryElevation) {
  for (const double elevation : {0.0, 30.0, 45.0, 90.0}) {
    const std::optional<double> t =
        AntennaTemperatureK(Sphere(Isotropic), elevation, kTemperatures);
    ASSERT_TRUE(t.has_value()) << elevation;
    EXPECT_NEAR(*t, (290 + 1600) / 2.0, 1e-6) << elevation;
  }
}

// A beam filling the forward half: raised to the zenith it sees only sky,
// lowered to the nadir only ground, on the horizon half of each (its
// pattern is the same above and below the horizon); in between it warms
// as it falls.
TEST(AntennaTemperature, HalfSpaceBeamSeesTheHalfItPointsAt) {
  const std::vector<NecDirection> beam = Sphere(ForwardHalf);
  EXPECT_NEAR(*AntennaTemperatureK(beam, 90, kTemperatures), 290, 1e-6);
  EXPECT_NEAR(*AntennaTemperatureK(beam, -90, kTemperatures), 1600, 1e-6);
  EXPECT_NEAR(*AntennaTemperatureK(beam, 0, kTemperatures), (290 + 1600) / 2.0, 1e-6);
  const double at30 = *AntennaTemperatureK(beam, 30, kTemperatures);
  const double at60 = *AntennaTemperatureK(beam, 60, kTemperatures);
  EXPECT_LT(at60, at30);
  EXPECT_LT(at30, (290 + 1600) / 2.0);
  EXPECT_GT(at60, 290);
  // Phi up to 360° repeating 0°, and a finer grid, give the same figure.
  EXPECT_NEAR(*AntennaTemperatureK(Sphere(ForwardHalf, 5, 360), 30, kTemperatures), at30, 1e-9);
  EXPECT_NEAR(*AntennaTemperatureK(Sphere(ForwardHalf, 1, 359), 30, kTemperatures), at30,
              at30 * 0.01);
}

TEST(AntennaTemperature, NothingWhereThePatternIsNoWholeSphere) {
  std::vector<NecDirection> pattern = Sphere(Isotropic);
  EXPECT_FALSE(AntennaTemperatureK({}, 30, kTemperatures).has_value());
  std::vector<NecDirection> gap = pattern;
  gap.erase(gap.begin() + 100);
  EXPECT_FALSE(AntennaTemperatureK(gap, 30, kTemperatures).has_value());
  std::vector<NecDirection> upperHalf;
  for (const NecDirection& d : pattern)
    if (d.thetaDeg <= 90) upperHalf.push_back(d);
  EXPECT_FALSE(AntennaTemperatureK(upperHalf, 30, kTemperatures).has_value());
  std::vector<NecDirection> broken = pattern;
  broken[7].totalGainDbi = NAN;
  EXPECT_FALSE(AntennaTemperatureK(broken, 30, kTemperatures).has_value());
}

// VE7BQH's G/T is the gain in dBi over the antenna temperature: a 4-bay of
// W1JR 8-element Yagis on 2 m, 17.15 dBd and 266.57 K, stands at -4.96.
TEST(GOverT, IsGainInDbiOverTheTemperature) {
  EXPECT_NEAR(GOverTDbK(17.15 + 2.15, 266.57), -4.96, 0.005);
  EXPECT_TRUE(Ve7bqhSkyAndGround(144.3).has_value());
  EXPECT_DOUBLE_EQ(Ve7bqhSkyAndGround(432.2)->skyK, 27);
  EXPECT_FALSE(Ve7bqhSkyAndGround(1296.2).has_value());
}

// nec2c's whole sphere of the 10-element design at 145 MHz: every direction
// read, a temperature between sky and ground near the sky's, and G/T from
// the forward gain the two cuts give.
TEST(GOverT, LiveFullSphereOfTheDesign) {
  if (!Nec2cInstalled()) GTEST_SKIP() << "SKIP: nec2c is not installed";
  std::setlocale(LC_ALL, "C");
  const std::string deck = YagiFullSphereDeck(YagiNecDeck(test::Computed(145, 10), 10), 145);
  const NecChildRun run = RunNecChild(deck, 60);
  ASSERT_TRUE(run.ok);
  const NecResults results = ReadNecResults(run.output, deck);
  ASSERT_EQ(results.fault, NecOutputFault::None);
  ASSERT_EQ(results.frequencies.size(), 1u);
  EXPECT_EQ(results.frequencies[0].directions.size(), 37u * 72u);
  const SkyAndGround temperatures = *Ve7bqhSkyAndGround(145);
  const std::optional<GOverT> g =
      GOverTOf(results.frequencies[0], kVe7bqhElevationDeg, temperatures);
  ASSERT_TRUE(g.has_value());
  EXPECT_GT(g->temperatureK, temperatures.skyK);
  EXPECT_LT(g->temperatureK, (temperatures.skyK + temperatures.groundK) / 2);
  EXPECT_NEAR(g->dbPerK, g->gainDbi - 10 * std::log10(g->temperatureK), 1e-12);
  EXPECT_GT(g->gainDbi, 12);
}

}  // namespace
}  // namespace antcalc
