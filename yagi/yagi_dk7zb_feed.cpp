#include "yagi/yagi_dk7zb_feed.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "nec/nec_cards.h"
#include "physics/speed_of_light.h"
#include "yagi/yagi_tuning_math.h"

namespace antcalc {

Dk7zbFeed Dk7zbFeedFor(double frequencyMhz, double velocityFactor) {
  Dk7zbFeed feed;
  feed.velocityFactor = velocityFactor;
  feed.lineOhms = feed.coaxOhms / feed.coaxCount;
  const double quarter = WavelengthMm(frequencyMhz) / 4 * velocityFactor;
  feed.lengthMm = std::max(0.5, std::round(quarter * 2) / 2);
  feed.electricalLengthMm = feed.lengthMm / velocityFactor;
  return feed;
}

std::complex<double> LineInputImpedance(std::complex<double> load, double lineOhms,
                                        double electricalLengthMm, double frequencyMhz) {
  const std::complex<double> j(0, 1);
  const double t = std::tan(2 * M_PI * electricalLengthMm / WavelengthMm(frequencyMhz));
  return lineOhms * (load + j * lineOhms * t) / (lineOhms + j * load * t);
}

std::complex<double> Dk7zbInputImpedance(const Dk7zbFeed& feed, std::complex<double> radiator,
                                         double frequencyMhz) {
  return LineInputImpedance(radiator, feed.lineOhms, feed.electricalLengthMm, frequencyMhz);
}

void CarryThroughDk7zb(const Dk7zbFeed& feed, std::vector<NecPoint>& points) {
  for (NecPoint& p : points) {
    const std::complex<double> z =
        Dk7zbInputImpedance(feed, {p.resistance, p.reactance}, p.frequencyMhz);
    p.resistance = z.real();
    p.reactance = z.imag();
  }
}

std::string Dk7zbNecDeck(const YagiData& data, double diameterMm, const Dk7zbFeed& feed,
                         double lowMhz, double stepMhz, int steps, int mostSegments) {
  const std::string tuned =
      TunedNecDeck(data, diameterMm, nullptr, lowMhz, stepMhz, steps, mostSegments);
  // The radiator's feed segment, where the tuned deck has its source.
  const std::size_t source = tuned.find("\nEX ") + 1;
  const std::size_t sourceEnd = tuned.find('\n', source) + 1;
  int tag = 0, segment = 0;
  std::sscanf(tuned.c_str() + source, "EX 0 %d %d", &tag, &segment);
  const std::string dummyTag = std::to_string(data.ElementCount + 1);
  const double wavelengthM = WavelengthM(data.Frequency);
  const std::string dummy = "GW " + dummyTag + " 1 " + CardNumber(-100 * wavelengthM, 9) + " 0 0 " +
                            CardNumber(-100 * wavelengthM, 9) + " " +
                            CardNumber(wavelengthM / 100, 9) + " 0 " +
                            CardNumber(wavelengthM / 100000, 9) + "\n";
  const std::string line = "TL " + std::to_string(tag) + " " + std::to_string(segment) + " " +
                           dummyTag + " 1 " + CardNumber(feed.lineOhms, 9) + " " +
                           CardNumber(feed.electricalLengthMm / 1000, 9) + " 0 0 0 0\n";
  const std::size_t geometryEnd = tuned.find("GE 0\n");
  const std::string controls = tuned.substr(geometryEnd, source - geometryEnd);
  return tuned.substr(0, geometryEnd) + dummy + controls + line + "EX 0 " + dummyTag +
         " 1 0 1 0\n" + tuned.substr(sourceEnd);
}

}  // namespace antcalc
