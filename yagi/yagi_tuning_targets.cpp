#include "yagi/yagi_tuning_targets.h"

#include <algorithm>
#include <cmath>

#include "text/number_text.h"

namespace antcalc {

std::vector<Miss> MissedTargets(const TuningRequest& request, const TuningResult& r) {
  const double f = request.design.Frequency;
  std::vector<Miss> missed;
  if (!(r.centre.swr <= 1.2))
    missed.push_back({"SWR bei " + FormatDecimals(f, 3) + " MHz " +
                          FormatDecimals(r.centre.swr, 2) + " statt höchstens 1.20",
                      std::min(10.0, r.centre.swr - 1.2) * 5});
  // How far the SWR 1.5 band reaches each way, in % of F (3 where it
  // stays below beyond the sweep).
  double below = 0, above = 0;
  if (r.centre.swr <= 1.5) {
    below = r.swr15.lowMhz ? (1 - *r.swr15.lowMhz / f) * 100 : 3;
    above = r.swr15.highMhz ? (*r.swr15.highMhz / f - 1) * 100 : 3;
  }
  const double bandShort = 2 * (std::max(0.0, 0.5 - below) + std::max(0.0, 0.5 - above));
  if (!(r.centre.swr <= 1.5))
    missed.push_back({"SWR ≤ 1.5 nicht einmal bei F (verlangt über ±0.5 %)", bandShort});
  else if (below < 0.5 || above < 0.5)
    missed.push_back({"SWR ≤ 1.5 nur von -" + FormatDecimals(below, 2) + " % bis +" +
                          FormatDecimals(above, 2) + " % statt ±0.5 %",
                      bandShort});
  if (r.centre.gainDbi < r.bestGainDbi - 0.5)
    missed.push_back({"Gewinn " + FormatDecimals(r.bestGainDbi - r.centre.gainDbi, 2) +
                          " dB unter dem besten in ±3 % (erlaubt 0.5 dB)",
                      r.bestGainDbi - r.centre.gainDbi - 0.5});
  if (r.centre.gainDbi < r.untunedBestGainDbi - 0.3)
    missed.push_back({"Gewinn " + FormatDecimals(r.untunedBestGainDbi - r.centre.gainDbi, 2) +
                          " dB unter dem besten des Entwurfs (erlaubt 0.3 dB)",
                      r.untunedBestGainDbi - r.centre.gainDbi - 0.3});
  if (request.design.ElementCount >= 6 && r.centre.frontToBackDb < 12)
    missed.push_back({"Vor-Rück-Verhältnis " + FormatDecimals(r.centre.frontToBackDb, 1) + " dB, " +
                          FormatDecimals(12 - r.centre.frontToBackDb, 1) + " dB unter 12 dB",
                      (12 - r.centre.frontToBackDb) / 3});
  for (const TunedElement& e : r.elements) {
    const double change = std::fabs(e.tunedMm / e.designMm - 1) * 100;
    if (change > 6)
      missed.push_back(
          {e.name + " um " + FormatDecimals(change, 1) + " % geändert (erlaubt 6 %)", change - 6});
  }
  return missed;
}

bool MissesLess(const std::vector<Miss>& a, const std::vector<Miss>& b) {
  const auto sum = [](const std::vector<Miss>& misses) {
    double total = 0;
    for (const Miss& m : misses) total += m.amount;
    return total;
  };
  if (a.size() != b.size()) return a.size() < b.size();
  return sum(a) < sum(b);
}

}  // namespace antcalc
