// How exactly a Yagi must be built: a seeded Monte-Carlo of antennas as a
// builder makes them, every length and every place on the boom off by an
// error within the tolerance, each run over the band at full segmentation;
// the worst SWR in the band of each, and the gain at F, as the builder's
// figures: the median and the 90th percentile of the worst SWR, the spread
// of the gain.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "nec/nec_failure.h"
#include "nec/nec_runner.h"
#include "yagi/yagi_data.h"

namespace antcalc {

// As many antennas as nec2c runs side by side on two, three or six
// processors, and enough for a 90th percentile between the 27th and the
// 28th; drawn from one fixed seed, the same on every machine.
inline constexpr int kBuiltAntennas = 30;
inline constexpr std::uint64_t kBuildToleranceSeed = 1;

// The tolerance a builder keeps: each length within ±lengthMm of its
// figure, each element's place within ±positionMm (the reflector, the
// boom's start, where the others are measured from, stays).
struct BuildTolerance {
  double lengthMm = 0, positionMm = 0;
};

// The built antennas' figures.
struct BuildFigures {
  BuildTolerance tolerance;
  int antennas = 0;
  double worstSwrMedian = 0, worstSwrP90 = 0;
  double leastGainDbi = 0, mostGainDbi = 0, gainSpreadDb = 0;  // at F
};

// `count` antennas as built from `antenna` (lengths and spacings in cm),
// their errors even within the tolerance and stratified over the antennas.
std::vector<YagiData> BuiltAntennas(const YagiData& antenna, BuildTolerance tolerance, int count,
                                    std::uint64_t seed = kBuildToleranceSeed);

// Each built antenna's deck over the band in `points` points at full
// segmentation.
std::vector<std::string> BuiltAntennaDecks(const std::vector<YagiData>& built, double diameterMm,
                                           double bandLowMhz, double bandHighMhz, int points);

// The value `share` of the way through `values` (sorted or not), between
// the two nearest ranks.
double Percentile(std::vector<double> values, double share);

// The figures out of the built antennas' points over the band, the gain at
// `frequencyMhz` taken between the two points around it.
BuildFigures BuildFiguresOf(const std::vector<std::vector<NecPoint>>& bands,
                            BuildTolerance tolerance, double frequencyMhz);

struct BuildToleranceOutcome {
  bool ok = false;
  BuildFigures figures;  // when ok
  NecFailure failure;    // when not ok
};

// The Monte-Carlo: kBuiltAntennas antennas built from `antenna`, their
// decks over the band in `points` points run in one batch through `run`.
// The first failure of nec2c, or a built antenna without all its points,
// is the outcome's failure.
BuildToleranceOutcome MeasureBuildTolerance(const YagiData& antenna, BuildTolerance tolerance,
                                            double diameterMm, double bandLowMhz,
                                            double bandHighMhz, int points, const NecRunner& run);

}  // namespace antcalc
