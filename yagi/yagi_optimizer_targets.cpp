#include "yagi/yagi_optimizer_targets.h"

#include <algorithm>
#include <cmath>

#include "text/number_text.h"
#include "yagi/yagi_nec.h"

namespace antcalc {

double Dl6wuGainDbi(double boomWavelengths) {
  return 11.43 + 7.773 * std::log10(boomWavelengths);
}

OptimizedFigures FiguresOf(const std::vector<NecPoint>& band, const NecPoint& c) {
  OptimizedFigures f;
  f.gainDbi = c.forwardGainDbi;
  f.frontToBackDb = c.forwardGainDbi - c.backwardGainDbi;
  f.frontToRearDb = FrontToRearDb(c);
  f.resistance = c.resistance;
  f.reactance = c.reactance;
  f.swr = StandingWaveRatio(c.resistance, c.reactance);
  f.worstSwr = 0;
  f.leastFrontToBackDb = INFINITY;
  f.leastGainDbi = INFINITY;
  f.mostGainDbi = -INFINITY;
  for (const NecPoint& p : band) {
    f.worstSwr = std::max(f.worstSwr, StandingWaveRatio(p.resistance, p.reactance));
    f.leastFrontToBackDb = std::min(f.leastFrontToBackDb, p.forwardGainDbi - p.backwardGainDbi);
    f.leastGainDbi = std::min(f.leastGainDbi, p.forwardGainDbi);
    f.mostGainDbi = std::max(f.mostGainDbi, p.forwardGainDbi);
  }
  return f;
}

namespace {

// A target of at least (or, where `most`, at most) `limit`; `allowance`
// is what counts as one step of missing it.
TargetCheck Check(std::string label, double value, double limit, bool most, double allowance,
                  int decimals, const std::string& unit) {
  TargetCheck t;
  t.label = std::move(label);
  t.value = FormatDecimals(value, decimals) + unit;
  const double miss = most ? value - limit : limit - value;
  // Met as printed: a figure that rounds onto the limit meets it.
  t.met = !(std::round(miss * std::pow(10, decimals)) > 0);
  t.figure = value;
  t.limit = limit;
  t.decimals = decimals;
  if (!t.met) {
    t.amount = FormatDecimals(miss, decimals) + unit;
    t.weight = miss / allowance;
    t.missedBy = miss;
  }
  return t;
}

}  // namespace

std::vector<TargetCheck> CheckTargets(const OptimizedFigures& f, double boomWavelengths) {
  const double curve = Dl6wuGainDbi(boomWavelengths);
  const bool longBoom = boomWavelengths >= kCurveFromWavelengths;
  const double leastGain = longBoom ? curve : curve - kShortBoomAllowance;
  return {
      Check("SWR im Band höchstens 1.20", f.worstSwr, kMostBandSwr, true, 0.1, 2, ""),
      Check("V/R bei F mindestens 22 dB", f.frontToBackDb, kLeastCentreFrontToBack, false, 3, 1,
            " dB"),
      Check("V/R im Band mindestens 18 dB", f.leastFrontToBackDb, kLeastBandFrontToBack, false, 3,
            1, " dB"),
      Check("F/R bei F mindestens 20 dB", f.frontToRearDb, kLeastFrontToRear, false, 3, 1, " dB"),
      Check(longBoom ? "Gewinn bei F ab DL6WU-Kurve " + FormatDecimals(curve, 2) + " dBi"
                     : "Gewinn bei F ab DL6WU - 0.3 dB: " + FormatDecimals(leastGain, 2) + " dBi",
            f.gainDbi, leastGain, false, 0.3, 2, " dBi"),
      Check("Gewinn im Band flach auf 0.5 dB", f.mostGainDbi - f.leastGainDbi, kMostGainSpread,
            true, 0.3, 2, " dB"),
  };
}

DesignLimit LimitingTarget(const std::vector<TargetCheck>& targets, double boomWavelengths,
                           bool dk7zbFed) {
  const TargetCheck* worst = nullptr;
  for (const TargetCheck& t : targets)
    if (!t.met && (worst == nullptr || t.weight > worst->weight)) worst = &t;
  if (worst == nullptr) return {};
  // The SWR's band widens with a lower-Q feed; everything else, and the
  // SWR on a short boom too, with a longer boom. On a long boom the curve
  // grows with it: there the gain asks for more elements on it.
  const bool swr = worst == &targets[0];
  const bool longBoom = boomWavelengths >= kCurveFromWavelengths;
  const char* help = swr && dk7zbFed   ? "ein längerer Boom (--boom-length)"
                     : swr && longBoom ? "die DK7ZB-Speisung (--feed dk7zb) oder ein längerer Boom"
                     : swr             ? "ein längerer Boom oder die DK7ZB-Speisung (--feed dk7zb)"
                     : longBoom && worst == &targets[4] ? "mehr Elemente auf diesem Boom"
                                                        : "ein längerer Boom (--boom-length)";
  return {worst->label, help};
}

}  // namespace antcalc
