// The five construction rules of the Yagi calculator as arithmetic.
#pragma once

#include "yagi/yagi_data.h"

namespace antcalc {

// Derives every length, spacing and the boom length from Frequency and
// ElementCount (3 to 15); the director slots beyond the element count are
// cleared. Frequency, ElementCount and Answer stay as they are.
void ComputeYagi(YagiData& data);

// The element tube the rules assume where none is given: a two-hundredth of
// the wavelength, 10.3 mm at 145 MHz, 3.5 mm at 432 MHz. The wavelength is
// the rules' round 300 000 mm·MHz / f, not the speed of light's, so that
// the default stays the figure the rules give.
inline double DefaultElementDiameterMm(double frequencyMhz) {
  return 1500 / frequencyMhz;
}

// Whether every value ComputeYagi wrote is a finite number.
bool YagiResultsAreFinite(const YagiData& data);

}  // namespace antcalc
