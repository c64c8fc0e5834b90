#include "cli/yagi_ranges.h"

#include <algorithm>
#include <cmath>

#include "cli/message_text.h"
#include "text/number_text.h"
#include "yagi/yagi_cut_list.h"

namespace antcalc {

namespace {

// `value` with at least two significant digits and one decimal, rounded the
// way that keeps the figure named within the limit.
std::string RoundedForHint(double value, double (*round)(double)) {
  int decimals = 1;
  while (decimals < 9 && value * std::pow(10, decimals) < 10) ++decimals;
  const double scale = std::pow(10, decimals);
  return FormatFixed(round(value * scale) / scale, 0, decimals);
}

}  // namespace

bool CheckYagiRange(double frequencyMhz, const std::string& typed) {
  if (frequencyMhz >= kLowestYagiMhz && frequencyMhz <= kHighestYagiMhz) return true;
  PrintErrorLine("die Yagi-Rechnung gilt von " + FormatShortest(kLowestYagiMhz) + " bis " +
                     FormatShortest(kHighestYagiMhz) + " MHz: Frequenz ",
                 typed);
  return false;
}

std::string NecThinWireHint(const NecThinWireProblem& problem) {
  if (problem.limit == NecWireLimit::Thinnest)
    return "NEC-2 braucht hier mindestens " + RoundedForHint(problem.limitMm, std::ceil) + " mm";
  return "NEC-2 erlaubt hier höchstens " + RoundedForHint(problem.limitMm, std::floor) + " mm";
}

bool CheckBoomHoles(const YagiOptions& options, double elementDiameterMm) {
  const BoomMount mount = options.boomMount.value_or(BoomMount::InsulatedAbove);
  if (!options.tune || mount == BoomMount::InsulatedAbove || !options.boomDiameterMm) return true;
  const double parasitic =
      ThroughBoomHoleMm(elementDiameterMm, mount == BoomMount::ThroughInsulated);
  const double radiator = ThroughBoomHoleMm(elementDiameterMm, true);
  const double largest = *options.boomDiameterMm * kLargestHoleOfBoom;
  const double widest = std::max(parasitic, radiator);
  if (widest <= largest + 1e-9) return true;
  PrintErrorLine("Bohrung " + FormatDecimals(widest, 1) + " mm" +
                     (radiator > parasitic ? " (Strahler in Hülse)" : "") +
                     " über 2/3 Boom: --boom-diameter ",
                 options.boomDiameterText);
  return false;
}

}  // namespace antcalc
