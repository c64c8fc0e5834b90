// The records of --optimize: what is asked for (the design rules' antenna,
// its tubes, boom and band) and what the optimiser gives (every length and
// place, the figures of the design and the result, the targets met or
// missed).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "nec/antenna_temperature.h"
#include "nec/nec_output.h"
#include "yagi/yagi_build_tolerance.h"
#include "yagi/yagi_cut_list.h"
#include "yagi/yagi_data.h"
#include "yagi/yagi_dk7zb_feed.h"
#include "yagi/yagi_tuning_data.h"
#include "yagi/yagi_tuning_math.h"

namespace antcalc {

// How the antenna is fed: the radiator directly with 50 ohms, or DK7ZB's
// quarter-wave transformer (two 75-ohm coax in parallel) from a radiator
// of about 28 ohms.
enum class OptimizerFeed { Direct, Dk7zb };

struct OptimizerRequest {
  YagiData design;  // by the design rules, for F and N
  double elementDiameterMm = 0;
  double bandLowMhz = 0, bandHighMhz = 0;
  double boomLengthCm = 0;    // reflector to the last director
  double boomDiameterMm = 0;  // 0: no boom correction
  BoomMount mount = BoomMount::InsulatedAbove;
  double overhangMm = 30;
  ElementMount holes = ElementMount::Unknown;
  OptimizerFeed feed = OptimizerFeed::Direct;
  double velocityFactor = kSolidPolyethyleneVelocityFactor;  // of the DK7ZB coax
  // The searches' budgets in evaluations (nec2c runs); 0 takes the
  // default for the antenna's size. Tests ask for small ones.
  int searchEvaluations = 0, polishEvaluations = 0;
};

// An antenna's figures at F (both planes for the rear lobe) and over the
// band (41 points).
struct OptimizedFigures {
  double gainDbi = 0, frontToBackDb = 0, frontToRearDb = 0, resistance = 0, reactance = 0, swr = 0;
  double worstSwr = 0, leastFrontToBackDb = 0, leastGainDbi = 0, mostGainDbi = 0;
};

// One target: its German line's parts, and whether and by how much it is
// missed (`amount` in the target's unit, 0 where met; `weight` the miss in
// allowances, to find the one that limits the design).
struct TargetCheck {
  std::string label;  // "SWR im Band höchstens 1.20"
  std::string value;  // "1.14"
  bool met = false;
  std::string amount;  // "0.15" where missed
  double weight = 0;
  // The same as numbers: the figure, the limit, by how much it is missed
  // (0 where met), with `decimals` as printed.
  double figure = 0, limit = 0, missedBy = 0;
  int decimals = 0;
};

// The target that limits a design and what would meet it (German);
// both empty where every target is met.
struct DesignLimit {
  std::string target, remedy;
};

struct OptimizerResult {
  YagiData optimized;                  // lengths and spacings (cm) as cut, to 0.5 mm
  std::vector<TunedElement> elements;  // design and optimised lengths, places, cuts
  OptimizedFigures design, result;
  double boomWavelengths = 0, curveGainDbi = 0;
  std::vector<TargetCheck> targets;
  DesignLimit limit;
  Dk7zbFeed dk7zb;             // the transformer, where the feed is DK7ZB's
  std::string deck;            // the optimised antenna over the band, 41 points
  std::vector<NecPoint> band;  // its points
  int evaluations = 0;
  // The optimised antenna as built (none where no tolerance is asked for),
  // and its G/T at F over the band's sky and ground (none where they are
  // not known for the band).
  std::optional<BuildFigures> tolerance;
  std::optional<SkyAndGround> temperatures;
  std::optional<GOverT> gOverT;
};

// What the search has reached, after each batch.
struct OptimizerProgress {
  int evaluations = 0;
  double bestGainDbi = 0, worstSwr = 0;
};

// The band's points in the check.
inline constexpr int kBandCheckPoints = 41;

}  // namespace antcalc
