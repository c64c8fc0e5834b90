// The antenna temperature from a whole far-field pattern: the noise an
// antenna picks up from a warm ground below the horizon and a cold sky
// above it, each direction weighted by the gain towards it; and G/T, the
// figure EME builders rank antennas by.
#pragma once

#include <optional>
#include <vector>

#include "nec/nec_output.h"

namespace antcalc {

// The brightness temperatures (K) of the sky above the horizon and of the
// ground below it.
struct SkyAndGround {
  double skyK = 0, groundK = 0;
};

// The temperatures VE7BQH's G/T tables of Yagis use for the band holding
// `frequencyMhz` (the 6 m, 2 m and 70 cm bands, 50-54, 144-148 and
// 420-450 MHz, his rural set); nothing for other frequencies, where they
// must be given.
std::optional<SkyAndGround> Ve7bqhSkyAndGround(double frequencyMhz);

// The elevation his tables point the antenna at.
inline constexpr double kVe7bqhElevationDeg = 30;

// The full-sphere pattern's steps a G/T run asks for: theta 0° to 180°,
// phi 0° to 355°.
inline constexpr int kFullSphereStepDeg = 5;

// The antenna temperature (K) of `pattern` (NEC's directions: theta from
// +z, phi from +x towards +y; the beam along +x, the elements along y),
// its beam raised by `elevationDeg` above the horizon (a turn about the
// y axis), over `temperatures`: the gain-weighted mean brightness over the
// sphere, each direction standing for the patch of sphere around it, the
// directions on the horizon half sky, half ground. Nothing where the
// directions are not a whole sphere: a grid of thetas from 0° to 180° and
// phis around the circle (360° may repeat 0°), every pair present once.
std::optional<double> AntennaTemperatureK(const std::vector<NecDirection>& pattern,
                                          double elevationDeg, SkyAndGround temperatures);

// G/T in dB/K: the gain (dBi) over the antenna temperature.
double GOverTDbK(double gainDbi, double temperatureK);

// One frequency's figures for G/T: its forward gain (+x), the antenna
// temperature of its whole pattern and G/T; nothing where the pattern is
// not a whole sphere or the forward gain was not printed.
struct GOverT {
  double gainDbi = 0, temperatureK = 0, dbPerK = 0;
};
std::optional<GOverT> GOverTOf(const NecFrequencyResult& frequency, double elevationDeg,
                               SkyAndGround temperatures);

}  // namespace antcalc
