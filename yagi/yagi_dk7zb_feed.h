// DK7ZB's feed of a Yagi whose radiator is designed for about 28 ohms: two
// quarter-wave pieces of 75-ohm coax in parallel, a 37.5-ohm transformer
// that turns 28 ohms into 50 (37.5^2 / 28 = 50.2), modelled in the deck as
// NEC-2's transmission line from the radiator's feed segment to a dummy
// wire that carries the source, so that nec2c's feed impedance is the one
// the 50-ohm cable sees.
#pragma once

#include <complex>
#include <string>
#include <vector>

#include "nec/nec_output.h"
#include "yagi/yagi_data.h"
#include "yagi/yagi_nec.h"

namespace antcalc {

struct Dk7zbFeed {
  double coaxOhms = 75;
  int coaxCount = 2;  // in parallel
  double velocityFactor = 0.66;
  double lineOhms = 37.5;         // the two in parallel
  double lengthMm = 0;            // each piece of coax to cut, to 0.5 mm
  double electricalLengthMm = 0;  // as in air: lengthMm / velocityFactor
};

// Solid polyethylene, as in RG-59 and RG-11; foam coax is nearer 0.8.
inline constexpr double kSolidPolyethyleneVelocityFactor = 0.66;

// The transformer for `frequencyMhz`: a quarter wavelength in the coax
// (`velocityFactor` of the wavelength in air), cut to 0.5 mm; the deck and
// the figures take the length as cut.
Dk7zbFeed Dk7zbFeedFor(double frequencyMhz, double velocityFactor);

// The impedance at the input of a lossless line of `lineOhms` and
// `electricalLengthMm` (in air) ending in `load`, at `frequencyMhz`:
// Z0 (ZL + j Z0 tan bl) / (Z0 + j ZL tan bl).
std::complex<double> LineInputImpedance(std::complex<double> load, double lineOhms,
                                        double electricalLengthMm, double frequencyMhz);

// What the 50-ohm cable sees at `frequencyMhz` through `feed` from a
// radiator of impedance `radiator`.
std::complex<double> Dk7zbInputImpedance(const Dk7zbFeed& feed, std::complex<double> radiator,
                                         double frequencyMhz);

// Points of a run whose radiator is fed directly, as the 50-ohm cable sees
// them through `feed`: the line is lossless, so gains and pattern stay the
// radiator's and only the impedance changes.
void CarryThroughDk7zb(const Dk7zbFeed& feed, std::vector<NecPoint>& points);

// The tuned deck of `data` (TunedNecDeck without a match, elements of
// `diameterMm`, `steps` frequencies from `lowMhz` in steps of `stepMhz`,
// at most `mostSegments` per element)
// fed through `feed`: a one-segment dummy wire 100 wavelengths behind the
// antenna carries the source, and the transformer (TL card, no shunt
// admittance at either end) joins it to the radiator's feed segment.
std::string Dk7zbNecDeck(const YagiData& data, double diameterMm, const Dk7zbFeed& feed,
                         double lowMhz, double stepMhz, int steps,
                         int mostSegments = kNecMostSegments);

}  // namespace antcalc
