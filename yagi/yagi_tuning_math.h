// The pure arithmetic behind tuning a Yagi with NEC-2: the boom corrections
// of element lengths, the hairpin (beta) match of a split radiator and the
// NEC-2 deck of a tuned, matched antenna.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "yagi/yagi_data.h"
#include "yagi/yagi_nec.h"

namespace antcalc {

// How the elements sit on a metal boom.
enum class BoomMount { InsulatedAbove, ThroughInsulated, ThroughBonded };

// "through-bonded", "through-insulated", "insulated-above"; nothing for
// any other word.
std::optional<BoomMount> BoomMountNamed(const std::string& word);

// The length to add to an element of a NEC model without boom, in mm, for
// a round metal boom of `boomDiameterMm` at `frequencyMhz`; 0 for elements
// insulated above the boom.
double BoomCorrectionMm(BoomMount mount, double boomDiameterMm, double frequencyMhz);

// The impedance of a parallel-wire line in air: 276 log10(2 s / d) ohms.
double ParallelLineImpedance(double spacingMm, double wireDiameterMm);

// What a shunt inductance across the feed needs to turn R + jX into
// `lineOhms`: the radiator trimmed until X is -sqrt(R (Z - R)), the shunt
// reactance then Z sqrt(R / (Z - R)). Both need R < Z.
double MatchedRadiatorReactance(double resistance, double lineOhms = 50);
double HairpinReactance(double resistance, double lineOhms = 50);

struct Hairpin {
  double wireDiameterMm = 0, spacingMm = 0, lengthMm = 0;
  double lineOhms = 0;  // its impedance as a parallel line
};

// A shorted parallel line of `reactanceOhms` (> 0) at `frequencyMhz`: wire
// a thousandth and spacing a hundredth of the wavelength (rounded to
// 0.5 mm), or `leastSpacingMm` where that is wider (rounded up to 0.5 mm),
// length from X = Z0 tan(2 pi l / lambda), rounded to 0.5 mm.
Hairpin HairpinFor(double reactanceOhms, double frequencyMhz, double leastSpacingMm = 0);

// The least spacing of a hairpin on a split radiator that passes through a
// round boom of `boomDiameterMm`: its two halves end outside the boom, and
// the hairpin's wires are clamped to them there, kHairpinClampMm beyond
// each side of the boom.
inline constexpr double kHairpinClampMm = 5;
double HairpinSpacingAcrossBoomMm(double boomDiameterMm);

// The other match of a split radiator: where the radiator is left long
// (inductive, X = +sqrt(R (50 - R))), a capacitance across the feed, made
// as an open stub of 50-ohm coax with solid polyethylene (velocity factor
// 0.66). Thick tubes resonate well short of the design's radiator; this
// match keeps the radiator near its designed length and its feed
// resistance higher than the hairpin's shortened one.
struct OpenStub {
  double lineOhms = 50, velocityFactor = 0.66;
  double lengthMm = 0;            // the coax to cut, to 0.5 mm
  double electricalLengthMm = 0;  // as in air: lengthMm / velocityFactor
  double capacitancePf = 0;       // the capacitor the stub as cut stands for at the frequency
};

// An open stub whose reactance is `reactanceOhms` (< 0) at `frequencyMhz`:
// X = -Z0 cot(2 pi l / lambda) for the electrical length l.
OpenStub OpenStubFor(double reactanceOhms, double frequencyMhz);

// A line across the feed as the deck models it: its impedance, its length
// in air and whether its far end is shorted (hairpin) or open (stub).
struct FeedLine {
  double lineOhms = 0, lengthMm = 0;
  bool shorted = true;
};
FeedLine FeedLineOf(const Hairpin& hairpin);
FeedLine FeedLineOf(const OpenStub& stub);

// The deck of `data` (lengths as tuned) with elements of `diameterMm`:
// the design deck's wires, the matching line (if any) across the feed
// segment (NEC's TL card to a dummy wire far away, shorted by a large
// shunt admittance at that end or left open), and `steps` frequencies from
// `lowMhz` in steps of `stepMhz`; at most `mostSegments` per element.
std::string TunedNecDeck(const YagiData& data, double diameterMm, const FeedLine* line,
                         double lowMhz, double stepMhz, int steps,
                         int mostSegments = kNecMostSegments);

// Where an SWR curve (ascending frequencies) first rises through `limit`
// going down and going up from the point nearest `centreMhz`, by linear
// interpolation; nothing on a side it stays below or where it is above at
// the centre.
struct SwrBand {
  std::optional<double> lowMhz, highMhz;
};
SwrBand SwrCrossings(const std::vector<double>& frequencies, const std::vector<double>& swr,
                     double centreMhz, double limit);

}  // namespace antcalc
