#include "yagi/yagi_compute.h"

#include <cmath>

namespace antcalc {

void ComputeYagi(YagiData& data) {
  const int n = data.ElementCount;
  const double f = data.Frequency;
  // An earlier calculation with more elements filled slots this one leaves alone.
  data.BoomLength = 0;
  for (int i = 1; i <= kMostYagiDirectors; ++i) {
    data.DirectorLength[i] = 0;
    data.DirectorSpacing[i] = 0;
  }
  // The rules' round 30 000 cm·MHz, not the speed of light: the lengths are
  // the rules' figures.
  data.Wavelength = 30000.0 / f;
  data.RadiatorLength = 14225.0 / f;
  data.ReflectorLength = data.RadiatorLength * 1.05;
  data.DirectorLength[1] = data.RadiatorLength * 0.95;
  // A quarter wave, while the rules screen speaks of 0.2 lambda.
  data.ReflectorSpacing = data.Wavelength * 0.25;
  data.DirectorSpacing[1] = data.Wavelength * 0.2;
  for (int i = 2; i <= n - 2; ++i) {
    // Director i is (96 - i) % of the radiator: one percent shorter each.
    data.DirectorLength[i] = (static_cast<double>(100 - (i + 4)) * data.RadiatorLength) * 0.01;
    data.DirectorSpacing[i] = data.DirectorSpacing[i - 1] * 1.1;
    data.BoomLength = data.DirectorSpacing[i] + data.BoomLength;
  }
  data.BoomLength = (data.ReflectorSpacing + data.BoomLength) + data.DirectorSpacing[1];
}

bool YagiResultsAreFinite(const YagiData& data) {
  for (double value : {data.Wavelength, data.RadiatorLength, data.ReflectorLength,
                       data.ReflectorSpacing, data.BoomLength}) {
    if (!std::isfinite(value)) return false;
  }
  for (int i = 1; i <= kMostYagiDirectors; ++i) {
    if (!std::isfinite(data.DirectorLength[i]) || !std::isfinite(data.DirectorSpacing[i]))
      return false;
  }
  return true;
}

}  // namespace antcalc
