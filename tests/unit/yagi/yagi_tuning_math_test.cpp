// The boom-correction fits, hairpin and SWR-band arithmetic of --tune,
// without nec2c.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "physics/speed_of_light.h"
#include "yagi/yagi_compute.h"
#include "yagi/yagi_tuning_math.h"

namespace antcalc {
namespace {

// Published values: 25 mm on 2 m, elements bonded through the boom, about
// +7 mm (DL6WU's measurements, G3SEK's fit); insulated through the boom,
// G3SEK's 2 m table as I0JXX gives it (1 inch: 13.66 %, 1.5 inch: 19.21 %).
TEST(BoomCorrection, FitsMatchPublishedValues) {
  struct Case {
    BoomMount mount;
    double boomMm, frequencyMhz, correctionMm, within;
  } cases[] = {
      {BoomMount::ThroughBonded, 25, 144.3, 7.0, 0.3},
      {BoomMount::ThroughInsulated, 25.4, 144.3, 0.1366 * 25.4, 0.1},
      {BoomMount::ThroughInsulated, 38.1, 144.3, 0.1921 * 38.1, 0.1},
      {BoomMount::InsulatedAbove, 25, 144.3, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(BoomCorrectionMm(c.mount, c.boomMm, c.frequencyMhz), c.correctionMm, c.within)
        << c.boomMm << " mm";
  EXPECT_FALSE(BoomMountNamed("bonded"));
  EXPECT_EQ(BoomMountNamed("through-insulated"), BoomMount::ThroughInsulated);
}

// Insulated elements through the boom: the fit against the corrections
// builders measured for their own 2 m and 70 cm antennas (I0JXX, DJ9BV,
// K1FO, VE7BQH, as I0JXX's boom-correction page tabulates them).
TEST(BoomCorrection, InsulatedFitStaysWithinAMillimetreOfBuildersTables) {
  struct Case {
    double boomMm, frequencyMhz, measuredMm;
  } cases[] = {
      {20, 144.3, 1.5},   {20, 144.3, 2.0},  {25, 144.3, 2.5},  {25, 144.3, 3.0},
      {30, 144.3, 4.0},   {30, 144.3, 5.0},  {35, 144.3, 5.4},  {35, 144.3, 6.0},
      {40, 144.3, 7.0},   {20, 432.1, 5.7},  {25, 432.1, 7.7},  {25.4, 432.1, 8.12},
      {25.4, 432.1, 7.0}, {30, 432.1, 10.0}, {35, 432.1, 12.8},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(BoomCorrectionMm(BoomMount::ThroughInsulated, c.boomMm, c.frequencyMhz),
                c.measuredMm, 1.01)
        << c.boomMm << " mm at " << c.frequencyMhz << " MHz";
}

// The hairpin across R + jX gives 50 ohms exactly when the radiator's
// reactance and the hairpin's are as the formulas say.
TEST(Hairpin, ShuntReactanceTurnsTheTrimmedRadiatorInto50Ohms) {
  for (double r : {12.0, 22.5, 35.0}) {
    const std::complex<double> z(r, MatchedRadiatorReactance(r));
    const std::complex<double> shunt(0, HairpinReactance(r));
    const std::complex<double> matched = 1.0 / (1.0 / z + 1.0 / shunt);
    EXPECT_NEAR(matched.real(), 50, 1e-9) << r;
    EXPECT_NEAR(matched.imag(), 0, 1e-9) << r;
  }
  // The exact impedance of two wires in air, 120 acosh(s / d), which the
  // formula approximates for wires far apart: 359.2 ohms at s = 10 d.
  EXPECT_NEAR(ParallelLineImpedance(20, 2), 120 * std::acosh(10.0), 0.5);
  const Hairpin h = HairpinFor(55, 145);
  EXPECT_DOUBLE_EQ(h.wireDiameterMm, 2.0);
  EXPECT_DOUBLE_EQ(h.spacingMm, 20.5);
  // X = Z0 tan(2 pi l / lambda) to within the 0.5 mm rounding.
  const double wavelength = WavelengthMm(145);
  EXPECT_NEAR(h.lineOhms * std::tan(2 * M_PI * h.lengthMm / wavelength), 55, 0.6);
}

// Across a boom the hairpin spans it: 25 mm for a 15 mm boom at 432 MHz,
// where a hundredth of the wavelength (7 mm) would lie inside it; its
// length still gives the reactance on the wider, higher-impedance line.
TEST(HairpinMatch, AcrossABoomTheSpacingClearsIt) {
  EXPECT_DOUBLE_EQ(HairpinFor(55, 432).spacingMm, 7);
  const double least = HairpinSpacingAcrossBoomMm(15);
  EXPECT_DOUBLE_EQ(least, 25);
  const Hairpin wide = HairpinFor(55, 432, least);
  EXPECT_DOUBLE_EQ(wide.spacingMm, 25);
  EXPECT_NEAR(wide.lineOhms, ParallelLineImpedance(25, wide.wireDiameterMm), 1e-9);
  const double wavelength = WavelengthMm(432);
  EXPECT_NEAR(wide.lineOhms * std::tan(2 * M_PI * wide.lengthMm / wavelength), 55, 0.6);
  // A spacing wider than the boom needs stays as it is.
  EXPECT_DOUBLE_EQ(HairpinFor(55, 145, HairpinSpacingAcrossBoomMm(8)).spacingMm, 20.5);
}

TEST(TunedDeck, HairpinIsAShortedLineFromTheFeedToADummyWire) {
  YagiData data;
  data.Frequency = 145;
  data.ElementCount = 5;
  ComputeYagi(data);
  Hairpin h;
  h.lineOhms = 362;
  h.lengthMm = 46.5;
  const FeedLine line = FeedLineOf(h);
  const std::string deck = TunedNecDeck(data, 10, &line, 140, 0.1, 3);
  EXPECT_NE(deck.find("GW 6 1 "), std::string::npos) << deck;
  EXPECT_NE(deck.find("TL 2 11 6 1 362 0.0465 0 0 1e+10 0\n"), std::string::npos) << deck;
  EXPECT_NE(deck.find("EX 0 2 11 0 1 0\nFR 0 3 0 0 140 0.1\n"), std::string::npos) << deck;
  EXPECT_EQ(TunedNecDeck(data, 10, nullptr, 140, 0.1, 3).find("TL "), std::string::npos);
  // The open stub: its electrical length, nothing across its far end.
  OpenStub stub;
  stub.electricalLengthMm = 100;
  const FeedLine open = FeedLineOf(stub);
  EXPECT_NE(TunedNecDeck(data, 10, &open, 140, 0.1, 3).find("TL 2 11 6 1 50 0.1 0 0 0 0\n"),
            std::string::npos);
}

// The open stub's capacitive reactance, -Z0 cot(2 pi l / lambda) over its
// electrical length, is the one asked for to within the 0.5 mm of coax it is
// cut to; the coax is shorter than that length by its velocity factor.
TEST(OpenStub, ReactanceAsAskedAndCutShorterByTheVelocityFactor) {
  for (const double x : {-20.0, -76.0, -300.0}) {
    const OpenStub stub = OpenStubFor(x, 145);
    const double wavelength = WavelengthMm(145);
    const double reactance =
        -stub.lineOhms / std::tan(2 * M_PI * stub.electricalLengthMm / wavelength);
    EXPECT_NEAR(reactance, x, std::fabs(x) * 0.02) << x;
    EXPECT_NEAR(stub.lengthMm, stub.electricalLengthMm * 0.66, 1e-9);
    EXPECT_DOUBLE_EQ(std::round(stub.lengthMm * 2), stub.lengthMm * 2);
    // The capacitor it stands for: -1 / (2 pi f C) is its reactance.
    EXPECT_NEAR(-1 / (2 * M_PI * 145e6 * stub.capacitancePf * 1e-12), reactance,
                std::fabs(x) * 1e-9)
        << x;
  }
}

TEST(SwrBand, CrossingsInterpolatedOnEachSideOfTheCentre) {
  const std::vector<double> f{99, 100, 101, 102, 103};
  const std::vector<double> swr{2.5, 1.5, 1.0, 1.3, 1.9};
  const SwrBand band = SwrCrossings(f, swr, 101, 1.6);
  ASSERT_TRUE(band.lowMhz && band.highMhz);
  EXPECT_NEAR(*band.lowMhz, 99.9, 1e-9);
  EXPECT_NEAR(*band.highMhz, 102.5, 1e-9);
  EXPECT_FALSE(SwrCrossings(f, swr, 101, 3).lowMhz);  // below the limit all through
  EXPECT_FALSE(SwrCrossings(f, swr, 99, 2).highMhz);  // above it at the centre
}

}  // namespace
}  // namespace antcalc
