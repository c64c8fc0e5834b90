// DK7ZB's quarter-wave transformer of two 75-ohm coax in parallel: its
// figures, its deck, and a live run in which nec2c's impedance at the
// 50-ohm end is the line's transformation of the radiator's own.
#include "yagi/yagi_dk7zb_feed.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "nec/nec_child.h"
#include "nec/nec_runner.h"
#include "physics/speed_of_light.h"
#include "unit/yagi/yagi_fixtures.h"
#include "yagi/yagi_nec.h"
#include "yagi/yagi_tuning_math.h"

namespace antcalc {
namespace {

TEST(Dk7zbFeed, TurnsTwentyEightOhmsIntoFifty) {
  for (const double mhz : {50.15, 144.3, 432.2, 1296.2}) {
    for (const double vf : {kSolidPolyethyleneVelocityFactor, 0.82}) {
      SCOPED_TRACE(std::to_string(mhz) + " MHz, VF " + std::to_string(vf));
      const Dk7zbFeed feed = Dk7zbFeedFor(mhz, vf);
      EXPECT_DOUBLE_EQ(feed.lineOhms, 37.5);
      EXPECT_NEAR(feed.lengthMm, WavelengthMm(mhz) / 4 * vf, 0.25);
      EXPECT_DOUBLE_EQ(std::round(feed.lengthMm * 2), feed.lengthMm * 2);
      EXPECT_DOUBLE_EQ(feed.electricalLengthMm, feed.lengthMm / vf);
      const std::complex<double> z = Dk7zbInputImpedance(feed, 28, mhz);
      EXPECT_NEAR(z.real(), 37.5 * 37.5 / 28, 0.2);
      EXPECT_NEAR(z.imag(), 0, 0.8);
      EXPECT_LT(StandingWaveRatio(z.real(), z.imag()), 1.02);
    }
  }
}

// A lossless line: half a wavelength gives back its load, a load of its own
// impedance stays, a quarter wave inverts.
TEST(LineInputImpedance, HalfWaveRepeatsMatchedStaysQuarterWaveInverts) {
  const double lambda = WavelengthMm(145);
  const std::complex<double> load(28, -12);
  EXPECT_LT(std::abs(LineInputImpedance(load, 37.5, lambda / 2, 145) - load), 1e-9);
  EXPECT_LT(std::abs(LineInputImpedance(50, 50, lambda / 7, 145) - 50.0), 1e-9);
  EXPECT_LT(std::abs(LineInputImpedance(load, 37.5, lambda / 4, 145) - 37.5 * 37.5 / load), 1e-9);
}

TEST(Dk7zbDeck, TheSourceSitsOnADummyWireJoinedToTheRadiatorByTheLine) {
  std::setlocale(LC_ALL, "C");
  const YagiData data = test::Computed(145, 5);
  Dk7zbFeed feed;
  feed.lineOhms = 37.5;
  feed.electricalLengthMm = 516.5;
  const std::string deck = Dk7zbNecDeck(data, 10, feed, 140, 0.1, 3);
  EXPECT_NE(deck.find("\nGW 6 1 "), std::string::npos) << deck;
  EXPECT_NE(
      deck.find("GE 0\nTL 2 11 6 1 37.5 0.5165 0 0 0 0\nEX 0 6 1 0 1 0\nFR 0 3 0 0 140 0.1\n"),
      std::string::npos)
      << deck;
  EXPECT_EQ(deck.find("EX 0 2 "), std::string::npos) << deck;
  // Everything else is the tuned deck's.
  const std::string tuned = TunedNecDeck(data, 10, nullptr, 140, 0.1, 3);
  EXPECT_EQ(deck.substr(0, deck.find("\nGW 6 ")), tuned.substr(0, tuned.find("\nGE 0")));
  EXPECT_EQ(deck.substr(deck.find("FR ")), tuned.substr(tuned.find("FR ")));
  // Thick elements keep the extended kernel's card after GE.
  const YagiData rods = test::Computed(1296, 12);
  EXPECT_NE(Dk7zbNecDeck(rods, 3, feed, 1290, 1, 3).find("GE 0\nEK\nTL 2 11 13 1 "),
            std::string::npos);
}

// nec2c reads the deck, and its impedance at the 50-ohm end is the line's
// transformation of the radiator's impedance without it (within 0.5 %, the
// dummy wire's own small part), over ±3 %; the
// gains stay those of the antenna fed directly.
TEST(Dk7zbDeck, LiveImpedanceAtTheFiftyOhmEndIsTheTransformedRadiator) {
  if (!Nec2cInstalled()) GTEST_SKIP() << "SKIP: nec2c is not installed";
  std::setlocale(LC_ALL, "C");
  YagiData data = test::Computed(145, 6);
  // Shortened towards resonance, where a 28-ohm radiator sits.
  data.RadiatorLength *= 0.97;
  const Dk7zbFeed feed = Dk7zbFeedFor(145, kSolidPolyethyleneVelocityFactor);
  const double low = 145 * 0.97, step = 145 * 0.01;
  const std::vector<NecEvaluation> runs = RunNecDecks(
      {TunedNecDeck(data, 10, nullptr, low, step, 7), Dk7zbNecDeck(data, 10, feed, low, step, 7)},
      60);
  ASSERT_TRUE(runs[0].ok);
  ASSERT_TRUE(runs[1].ok);
  ASSERT_EQ(runs[1].points.size(), 7u);
  for (std::size_t i = 0; i < 7; ++i) {
    const NecPoint& direct = runs[0].points[i];
    const NecPoint& fed = runs[1].points[i];
    const std::complex<double> expected =
        Dk7zbInputImpedance(feed, {direct.resistance, direct.reactance}, direct.frequencyMhz);
    SCOPED_TRACE(std::to_string(direct.frequencyMhz) + " MHz");
    EXPECT_NEAR(fed.resistance, expected.real(), std::abs(expected) * 0.005);
    EXPECT_NEAR(fed.reactance, expected.imag(), std::abs(expected) * 0.005);
    EXPECT_NEAR(fed.forwardGainDbi, direct.forwardGainDbi, 0.01);
    EXPECT_NEAR(fed.backwardGainDbi, direct.backwardGainDbi, 0.01);
  }
}

}  // namespace
}  // namespace antcalc
