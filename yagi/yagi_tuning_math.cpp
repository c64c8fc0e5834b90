#include "yagi/yagi_tuning_math.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "nec/nec_cards.h"
#include "physics/speed_of_light.h"
#include "yagi/yagi_nec.h"

namespace antcalc {

std::optional<BoomMount> BoomMountNamed(const std::string& word) {
  if (word == "through-bonded") return BoomMount::ThroughBonded;
  if (word == "through-insulated") return BoomMount::ThroughInsulated;
  if (word == "insulated-above") return BoomMount::InsulatedAbove;
  return std::nullopt;
}

// Both fits give the correction as a fraction of the boom's diameter, B
// being that diameter in wavelengths; both hold for B below 0.055.
// Through the boom and bonded to it: DL6WU's measurements as fitted by
// G3SEK (his Yagi design notes, also on DG7YBN's boom-correction page),
// 733 B (0.055 - B) - 504 B (0.03 - B): 6.8 mm for a 25 mm boom on 2 m.
// Through the boom and insulated from it: G3SEK's fit for 2 m and 70 cm,
// 12.5975 B - 114.5 B^2 (tabulated by I0JXX, "Boom correction for through
// the boom insulated elements", i0jxx.it/Tabelle/boomcor.htm: 13.66 %,
// +3.47 mm for a 1 inch boom on 2 m). It stays within 1.0 mm of the
// corrections builders found for their own antennas, tabulated on the same
// page: I0JXX's and DJ9BV's for 20-40 mm booms on 2 m, I0JXX's, K1FO's and
// VE7BQH's for 20-35 mm booms on 70 cm.
double BoomCorrectionMm(BoomMount mount, double boomDiameterMm, double frequencyMhz) {
  const double b = boomDiameterMm * frequencyMhz / kSpeedOfLightMmMhz;
  switch (mount) {
    case BoomMount::ThroughBonded:
      return boomDiameterMm * (733 * b * (0.055 - b) - 504 * b * (0.03 - b));
    case BoomMount::ThroughInsulated:
      return boomDiameterMm * (12.5975 * b - 114.5 * b * b);
    case BoomMount::InsulatedAbove:
      break;
  }
  return 0;
}

double ParallelLineImpedance(double spacingMm, double wireDiameterMm) {
  return 276 * std::log10(2 * spacingMm / wireDiameterMm);
}

double MatchedRadiatorReactance(double resistance, double lineOhms) {
  return -std::sqrt(resistance * (lineOhms - resistance));
}

double HairpinReactance(double resistance, double lineOhms) {
  return lineOhms * std::sqrt(resistance / (lineOhms - resistance));
}

namespace {

double HalfMillimetres(double mm) {
  return std::max(0.5, std::round(mm * 2) / 2);
}

}  // namespace

Hairpin HairpinFor(double reactanceOhms, double frequencyMhz, double leastSpacingMm) {
  const double wavelengthMm = WavelengthMm(frequencyMhz);
  Hairpin hairpin;
  hairpin.wireDiameterMm = HalfMillimetres(wavelengthMm / 1000);
  hairpin.spacingMm =
      std::max(HalfMillimetres(wavelengthMm / 100), std::ceil(leastSpacingMm * 2 - 1e-9) / 2);
  hairpin.lineOhms = ParallelLineImpedance(hairpin.spacingMm, hairpin.wireDiameterMm);
  const double length =
      std::atan(reactanceOhms / hairpin.lineOhms) * wavelengthMm / (2 * std::acos(-1.0));
  hairpin.lengthMm = HalfMillimetres(length);
  return hairpin;
}

double HairpinSpacingAcrossBoomMm(double boomDiameterMm) {
  return boomDiameterMm + 2 * kHairpinClampMm;
}

OpenStub OpenStubFor(double reactanceOhms, double frequencyMhz) {
  const double wavelengthMm = WavelengthMm(frequencyMhz);
  OpenStub stub;
  const double electrical =
      std::atan(stub.lineOhms / std::fabs(reactanceOhms)) * wavelengthMm / (2 * std::acos(-1.0));
  // The deck models the coax as cut, not as computed.
  stub.lengthMm = HalfMillimetres(electrical * stub.velocityFactor);
  stub.electricalLengthMm = stub.lengthMm / stub.velocityFactor;
  const double reactance =
      stub.lineOhms / std::tan(2 * std::acos(-1.0) * stub.electricalLengthMm / wavelengthMm);
  stub.capacitancePf = 1e6 / (2 * std::acos(-1.0) * frequencyMhz * reactance);
  return stub;
}

FeedLine FeedLineOf(const Hairpin& hairpin) {
  return {hairpin.lineOhms, hairpin.lengthMm, true};
}

FeedLine FeedLineOf(const OpenStub& stub) {
  return {stub.lineOhms, stub.electricalLengthMm, false};
}

std::string TunedNecDeck(const YagiData& data, double diameterMm, const FeedLine* line,
                         double lowMhz, double stepMhz, int steps) {
  const std::string design = YagiNecDeck(data, diameterMm);
  // The wires and the feed of the design's deck; its frequencies and
  // pattern requests are replaced.
  const std::size_t geometryEnd = design.find("GE 0\n");
  const std::size_t feed = design.find("EX ");
  const std::string excitation = design.substr(feed, design.find('\n', feed) + 1 - feed);
  std::string deck = design.substr(0, geometryEnd);
  const int dummyTag = data.ElementCount + 1;
  const double wavelengthM = WavelengthM(data.Frequency);
  if (line != nullptr) {
    // A short wire 100 wavelengths behind the antenna as the line's far
    // port: no current flows in it; the admittance shorts it, or nothing
    // does and the line's end is open.
    deck += "GW " + std::to_string(dummyTag) + " 1 " + CardNumber(-100 * wavelengthM, 9) + " 0 0 " +
            CardNumber(-100 * wavelengthM, 9) + " " + CardNumber(wavelengthM / 100, 9) + " 0 " +
            CardNumber(wavelengthM / 100000, 9) + "\n";
  }
  deck += "GE 0\n";
  if (line != nullptr) {
    // TL tag1 seg1 tag2 seg2 Z0 length Y1(re im) Y2(re im); the feed
    // segment as in the EX card.
    int tag = 0, segment = 0;
    std::sscanf(excitation.c_str(), "EX 0 %d %d", &tag, &segment);
    deck += "TL " + std::to_string(tag) + " " + std::to_string(segment) + " " +
            std::to_string(dummyTag) + " 1 " + CardNumber(line->lineOhms, 9) + " " +
            CardNumber(line->lengthMm / 1000, 9) +
            (line->shorted ? " 0 0 1e+10 0\n" : " 0 0 0 0\n");
  }
  deck += excitation;
  deck += "FR 0 " + std::to_string(steps) + " 0 0 " + CardNumber(lowMhz, 9) + " " +
          CardNumber(stepMhz, 9) + "\n";
  deck += "RP 0 1 2 1000 90 0 0 180\nEN\n";
  return deck;
}

SwrBand SwrCrossings(const std::vector<double>& frequencies, const std::vector<double>& swr,
                     double centreMhz, double limit) {
  SwrBand band;
  if (frequencies.empty() || frequencies.size() != swr.size()) return band;
  std::size_t centre = 0;
  for (std::size_t i = 1; i < frequencies.size(); ++i)
    if (std::fabs(frequencies[i] - centreMhz) < std::fabs(frequencies[centre] - centreMhz))
      centre = i;
  if (!(swr[centre] <= limit)) return band;
  const auto crossing = [&](std::size_t inside, std::size_t outside) {
    const double t = (limit - swr[inside]) / (swr[outside] - swr[inside]);
    return frequencies[inside] + t * (frequencies[outside] - frequencies[inside]);
  };
  for (std::size_t i = centre; i > 0; --i)
    if (!(swr[i - 1] <= limit)) {
      band.lowMhz = crossing(i, i - 1);
      break;
    }
  for (std::size_t i = centre; i + 1 < frequencies.size(); ++i)
    if (!(swr[i + 1] <= limit)) {
      band.highMhz = crossing(i, i + 1);
      break;
    }
  return band;
}

}  // namespace antcalc
