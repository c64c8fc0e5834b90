// What the dish tests share: a dish computed as the dialogue computes it.
#pragma once

#include "parabola/parabola_compute.h"

namespace antcalc::test {

inline ParabolaData ComputedDish(double diameter, double focalLength, double frequency) {
  ParabolaData data;
  data.Diameter = diameter;
  data.FocalLength = focalLength;
  data.Frequency = frequency;
  ComputeParabola(data);
  return data;
}

}  // namespace antcalc::test
