#include "yagi/yagi_tuning_math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "physics/speed_of_light.h"
#include "yagi/yagi_nec.h"

namespace antcalc {

double GoldenSectionMaximum(const std::function<double(double)>& f, double low, double high,
                            double tolerance) {
  const double ratio = (std::sqrt(5.0) - 1) / 2;
  double a = high - ratio * (high - low), b = low + ratio * (high - low);
  double fa = f(a), fb = f(b);
  while (high - low > tolerance) {
    if (fa >= fb) {
      high = b;
      b = a;
      fb = fa;
      a = high - ratio * (high - low);
      fa = f(a);
    } else {
      low = a;
      a = b;
      fa = fb;
      b = low + ratio * (high - low);
      fb = f(b);
    }
  }
  return fa >= fb ? a : b;
}

double BisectionRoot(const std::function<double(double)>& f, double low, double high,
                     double tolerance) {
  double fLow = f(low);
  const double fHigh = f(high);
  if ((fLow < 0) == (fHigh < 0)) return std::fabs(fLow) <= std::fabs(fHigh) ? low : high;
  while (high - low > tolerance) {
    const double middle = (low + high) / 2;
    const double fMiddle = f(middle);
    if ((fMiddle < 0) == (fLow < 0)) {
      low = middle;
      fLow = fMiddle;
    } else {
      high = middle;
    }
  }
  return (low + high) / 2;
}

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

namespace {

std::string Number(double value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 9);
  return std::string(text, result.ptr);
}

}  // namespace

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
    deck += "GW " + std::to_string(dummyTag) + " 1 " + Number(-100 * wavelengthM) + " 0 0 " +
            Number(-100 * wavelengthM) + " " + Number(wavelengthM / 100) + " 0 " +
            Number(wavelengthM / 100000) + "\n";
  }
  deck += "GE 0\n";
  if (line != nullptr) {
    // TL tag1 seg1 tag2 seg2 Z0 length Y1(re im) Y2(re im); the feed
    // segment as in the EX card.
    int tag = 0, segment = 0;
    std::sscanf(excitation.c_str(), "EX 0 %d %d", &tag, &segment);
    deck += "TL " + std::to_string(tag) + " " + std::to_string(segment) + " " +
            std::to_string(dummyTag) + " 1 " + Number(line->lineOhms) + " " +
            Number(line->lengthMm / 1000) + (line->shorted ? " 0 0 1e+10 0\n" : " 0 0 0 0\n");
  }
  deck += excitation;
  deck += "FR 0 " + std::to_string(steps) + " 0 0 " + Number(lowMhz) + " " + Number(stepMhz) + "\n";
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
