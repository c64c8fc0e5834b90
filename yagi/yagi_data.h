// The record of one run of the VHF Yagi calculator.
#pragma once

#include <array>

namespace antcalc {

// An antenna has a reflector, a radiator and ElementCount - 2 directors.
constexpr int kFewestYagiElements = 3;
constexpr int kMostYagiElements = 15;
constexpr int kMostYagiDirectors = kMostYagiElements - 2;

struct YagiData {
  double Wavelength = 0;        // cm, 30000 / Frequency; used only by the computation
  double RadiatorLength = 0;    // cm
  double ReflectorLength = 0;   // cm
  double ReflectorSpacing = 0;  // cm, reflector to radiator
  double BoomLength = 0;        // cm, reflector to the last director
  double Frequency = 0;         // MHz, as typed
  // Index 1 to 15 as the element numbering goes; index 0 is unused, and so
  // are 14 and 15, since at most 13 directors exist.
  // DirectorSpacing[1] is radiator to director 1, [i] director i-1 to i.
  std::array<double, 16> DirectorLength{};
  std::array<double, 16> DirectorSpacing{};
  int ElementCount = 0;  // 3 to 15 once accepted
  char Answer = 0;
};

}  // namespace antcalc
