#include "yagi/yagi_optimizer_deck.h"

#include <algorithm>
#include <cmath>

#include "nec/nec_cards.h"

namespace antcalc {

namespace {

int SegmentsOf(double lengthCm, double radiusM, int mostSegments) {
  int fitting = static_cast<int>(std::floor(lengthCm / 100 / (8 * radiusM)));
  if (fitting % 2 == 0) --fitting;
  return std::max(1, std::min(mostSegments, fitting));
}

std::string WireCard(int tag, double xCm, double lengthCm, double radiusM, int mostSegments) {
  const double x = xCm / 100, half = lengthCm / 200;
  return "GW " + std::to_string(tag) + " " +
         std::to_string(SegmentsOf(lengthCm, radiusM, mostSegments)) + " " + CardNumber(x, 9) +
         " " + CardNumber(-half, 9) + " 0 " + CardNumber(x, 9) + " " + CardNumber(half, 9) + " 0 " +
         CardNumber(radiusM, 9) + "\n";
}

}  // namespace

double WavelengthCmOf(const YagiData& antenna) {
  return 29979.2458 / antenna.Frequency;
}

std::string OptimizerNecDeck(const YagiData& antenna, double diameterMm, int mostSegments,
                             double lowMhz, double stepMhz, int steps, DeckDirections directions) {
  const double radius = diameterMm / 2000;
  std::string deck = "CM antcalc: " + std::to_string(antenna.ElementCount) +
                     "-Element-Yagi mit NEC-2 optimiert, direkt mit 50 Ohm gespeist\n" +
                     "CM Elementdurchmesser " + CardNumber(diameterMm) + " mm\nCE\n";
  deck += WireCard(1, 0, antenna.ReflectorLength, radius, mostSegments);
  double x = antenna.ReflectorSpacing;
  deck += WireCard(2, x, antenna.RadiatorLength, radius, mostSegments);
  for (int i = 1; i <= antenna.ElementCount - 2; ++i) {
    x += antenna.DirectorSpacing[i];
    deck += WireCard(2 + i, x, antenna.DirectorLength[i], radius, mostSegments);
  }
  deck += "GE 0\n";
  deck += "EX 0 2 " +
          std::to_string(SegmentsOf(antenna.RadiatorLength, radius, mostSegments) / 2 + 1) +
          " 0 1 0\n";
  deck += "FR 0 " + std::to_string(steps) + " 0 0 " + CardNumber(lowMhz, 9) + " " +
          CardNumber(stepMhz, 9) + "\n";
  deck += directions == DeckDirections::AlongBoom ? "RP 0 1 2 1000 90 0 0 180\n"
                                                  : "RP 0 13 13 1000 0 0 15 15\n";
  deck += "EN\n";
  return deck;
}

}  // namespace antcalc
