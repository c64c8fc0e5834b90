#include "yagi/yagi_build_tolerance.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "yagi/seeded_random.h"
#include "yagi/yagi_nec.h"
#include "yagi/yagi_optimizer_deck.h"

namespace antcalc {

namespace {

// The errors of one length or place over all `count` antennas, each
// within ±`mostMm`, in cm. Uniform rather than normal: a builder who cuts
// to ±1 mm keeps within it (a ruler read to the millimetre, a mark sawn on
// either side of it), every error inside as likely as another; a normal
// error would invent some beyond the tolerance and make most of them small.
// Stratified (a Latin hypercube): one error in each count-th of the range,
// in an order drawn anew for every length and place, so that thirty
// antennas cover each error's range evenly, without the clusters and gaps
// of free draws that move a percentile of thirty by a fair share.
std::vector<double> ErrorsCm(SeededRandom& random, double mostMm, int count) {
  std::vector<int> order(count);
  for (int k = 0; k < count; ++k) order[k] = k;
  for (int k = count - 1; k > 0; --k)
    std::swap(order[k], order[NextBits(random) % static_cast<std::uint64_t>(k + 1)]);
  std::vector<double> errors;
  for (int k = 0; k < count; ++k)
    errors.push_back((2 * (order[k] + NextUniform(random)) / count - 1) * mostMm / 10);
  return errors;
}

double GainAt(const std::vector<NecPoint>& band, double frequencyMhz) {
  if (band.empty()) return NAN;
  if (frequencyMhz <= band.front().frequencyMhz) return band.front().forwardGainDbi;
  for (std::size_t i = 1; i < band.size(); ++i) {
    const NecPoint& a = band[i - 1];
    const NecPoint& b = band[i];
    if (frequencyMhz <= b.frequencyMhz) {
      const double t = b.frequencyMhz > a.frequencyMhz
                           ? (frequencyMhz - a.frequencyMhz) / (b.frequencyMhz - a.frequencyMhz)
                           : 0;
      return a.forwardGainDbi + t * (b.forwardGainDbi - a.forwardGainDbi);
    }
  }
  return band.back().forwardGainDbi;
}

double WorstSwrOf(const std::vector<NecPoint>& band) {
  double worst = 0;
  for (const NecPoint& p : band)
    worst = std::max(worst, StandingWaveRatio(p.resistance, p.reactance));
  return worst;
}

}  // namespace

std::vector<YagiData> BuiltAntennas(const YagiData& antenna, BuildTolerance tolerance, int count,
                                    std::uint64_t seed) {
  SeededRandom random = SeedRandom(seed);
  const int n = antenna.ElementCount;
  // The lengths' errors first, then the places', in the elements' order.
  std::vector<std::vector<double>> lengths, places;
  for (int i = 0; i < n; ++i) lengths.push_back(ErrorsCm(random, tolerance.lengthMm, count));
  for (int i = 1; i < n; ++i) places.push_back(ErrorsCm(random, tolerance.positionMm, count));
  std::vector<YagiData> built;
  for (int k = 0; k < count; ++k) {
    YagiData a = antenna;
    a.ReflectorLength += lengths[0][k];
    a.RadiatorLength += lengths[1][k];
    for (int i = 1; i <= n - 2; ++i) a.DirectorLength[i] += lengths[1 + i][k];
    // Places from the reflector as drawn, the spacings between them.
    double place = 0, placed = 0;
    int element = 0;
    const auto spacing = [&](double s) {
      place += s;
      const double at = place + places[element++][k];
      const double result = at - placed;
      placed = at;
      return result;
    };
    a.ReflectorSpacing = spacing(antenna.ReflectorSpacing);
    for (int i = 1; i <= n - 2; ++i) a.DirectorSpacing[i] = spacing(antenna.DirectorSpacing[i]);
    a.BoomLength = placed;
    built.push_back(a);
  }
  return built;
}

std::vector<std::string> BuiltAntennaDecks(const std::vector<YagiData>& built, double diameterMm,
                                           double bandLowMhz, double bandHighMhz, int points) {
  const double step = points > 1 ? (bandHighMhz - bandLowMhz) / (points - 1) : 0;
  std::vector<std::string> decks;
  for (const YagiData& a : built)
    decks.push_back(OptimizerNecDeck(a, diameterMm, kFullSegments, bandLowMhz, step, points,
                                     DeckDirections::AlongBoom));
  return decks;
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return NAN;
  std::sort(values.begin(), values.end());
  const double rank = share * static_cast<double>(values.size() - 1);
  const std::size_t below = static_cast<std::size_t>(std::floor(rank));
  const std::size_t above = std::min(below + 1, values.size() - 1);
  return values[below] + (rank - static_cast<double>(below)) * (values[above] - values[below]);
}

BuildFigures BuildFiguresOf(const std::vector<std::vector<NecPoint>>& bands,
                            BuildTolerance tolerance, double frequencyMhz) {
  BuildFigures f;
  f.tolerance = tolerance;
  f.antennas = static_cast<int>(bands.size());
  std::vector<double> worst, gains;
  for (const std::vector<NecPoint>& band : bands) {
    worst.push_back(WorstSwrOf(band));
    gains.push_back(GainAt(band, frequencyMhz));
  }
  f.worstSwrMedian = Percentile(worst, 0.5);
  f.worstSwrP90 = Percentile(worst, 0.9);
  if (!gains.empty()) {
    const auto [least, most] = std::minmax_element(gains.begin(), gains.end());
    f.leastGainDbi = *least;
    f.mostGainDbi = *most;
    f.gainSpreadDb = *most - *least;
  }
  return f;
}

BuildToleranceOutcome MeasureBuildTolerance(const YagiData& antenna, BuildTolerance tolerance,
                                            double diameterMm, double bandLowMhz,
                                            double bandHighMhz, int points, const NecRunner& run) {
  const std::vector<std::string> decks =
      BuiltAntennaDecks(BuiltAntennas(antenna, tolerance, kBuiltAntennas), diameterMm, bandLowMhz,
                        bandHighMhz, points);
  std::vector<NecEvaluation> runs = run(decks);
  BuildToleranceOutcome outcome;
  std::vector<std::vector<NecPoint>> bands;
  for (std::size_t i = 0; i < decks.size(); ++i) {
    if (i >= runs.size() ||
        (runs[i].ok && runs[i].points.size() != static_cast<std::size_t>(points))) {
      outcome.failure = NecOutputFailure(NecOutputFault::Incomplete);
      return outcome;
    }
    if (!runs[i].ok) {
      outcome.failure = runs[i].failure;
      return outcome;
    }
    bands.push_back(std::move(runs[i].points));
  }
  outcome.ok = true;
  outcome.figures = BuildFiguresOf(bands, tolerance, antenna.Frequency);
  return outcome;
}

}  // namespace antcalc
