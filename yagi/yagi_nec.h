// A NEC-2 input deck of a computed Yagi, a sweep of ±2 % around the centre
// frequency that nec2c computes (nec/nec_output reads its figures back),
// the thin-wire limits of its elements, and the SWR its impedance gives.
#pragma once

#include <optional>
#include <string>

#include "yagi/yagi_data.h"

namespace antcalc {

// Each element a straight wire across the boom (along y) at its place on it
// (along x, the reflector at 0, forward towards +x), 21 segments or, for
// thick elements, as few as keep each segment 8 radii long, the radiator
// fed at its middle; free space; a sweep of 21 frequencies from
// -2 % to +2 %; the far field in the forward (phi 0) and backward (phi 180)
// directions in the plane of the elements.
std::string YagiNecDeck(const YagiData& data, double elementDiameterMm);

// The number of frequencies in the sweep; the centre is the middle one.
inline constexpr int kNecSweepSteps = 21;

// The thickest element the deck models well: NEC-2's thin-wire kernel needs
// each segment to be at least 8 radii long and at most a twentieth of the
// wavelength.
double NecLargestElementDiameterMm(const YagiData& data);

// Why elements of a diameter are beyond what the deck models: thinner than
// the thinnest (or no number), or thicker than the thickest it allows, and
// that limit in mm, unrounded; the command line words it.
enum class NecWireLimit { Thinnest, Thickest };
struct NecThinWireProblem {
  NecWireLimit limit = NecWireLimit::Thickest;
  double limitMm = 0;
};

// Nothing where elements of `elementDiameterMm` suit the deck's
// segmentation: at least a millionth of the wavelength and at most
// NecLargestElementDiameterMm.
std::optional<NecThinWireProblem> CheckNecThinWire(const YagiData& data, double elementDiameterMm);

// The standing wave ratio on a line of `ohms` (real) impedance.
double StandingWaveRatio(double resistance, double reactance, double ohms = 50);

}  // namespace antcalc
