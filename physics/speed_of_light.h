// The speed of light, in the units the antenna formulas take: a wavelength
// in mm is kSpeedOfLightMmMhz / f with f in MHz. The same constant in cm and
// in m is written out, not divided down, so that each is the double nearest
// to its decimal (299792.458 / 10 is not the nearest double to 29979.2458).
#pragma once

namespace antcalc {

inline constexpr double kSpeedOfLightMmMhz = 299792.458;
inline constexpr double kSpeedOfLightCmMhz = 29979.2458;
inline constexpr double kSpeedOfLightMMhz = 299.792458;

static_assert(kSpeedOfLightCmMhz * 10 == kSpeedOfLightMmMhz &&
              kSpeedOfLightMMhz * 1000 == kSpeedOfLightMmMhz);

inline constexpr double WavelengthMm(double frequencyMhz) {
  return kSpeedOfLightMmMhz / frequencyMhz;
}

inline constexpr double WavelengthCm(double frequencyMhz) {
  return kSpeedOfLightCmMhz / frequencyMhz;
}

inline constexpr double WavelengthM(double frequencyMhz) {
  return kSpeedOfLightMMhz / frequencyMhz;
}

}  // namespace antcalc
