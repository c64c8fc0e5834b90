// A model of nec2c for the tuning's tests: fast, with a known optimum, and
// the figures of the TL card's match where a deck has one.
#pragma once

#include <cmath>
#include <complex>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "nec/nec_runner.h"
#include "physics/speed_of_light.h"
#include "yagi/yagi_data.h"

namespace antcalc::test {

// The half-length (m) of wire `tag` in `deck`.
inline double HalfLength(const std::string& deck, int tag) {
  std::istringstream lines(deck);
  for (std::string line; std::getline(lines, line);) {
    int t = 0, segments = 0;
    double x = 0, y = 0;
    if (std::sscanf(line.c_str(), "GW %d %d %lf %lf", &t, &segments, &x, &y) == 4 && t == tag)
      return -y;
  }
  return 0;
}

// Each deck through `one`, in order.
inline NecRunner InTurn(const std::function<NecEvaluation(const std::string&)>& one) {
  return [one](const std::vector<std::string>& decks) {
    std::vector<NecEvaluation> evaluations;
    for (const std::string& deck : decks) evaluations.push_back(one(deck));
    return evaluations;
  };
}

// A model of nec2c: the gain peaks where the reflector is 0.98 of the
// design's, R is 25 ohms and X grows 400 ohms per unit of the radiator's
// factor, zero at `resonance`; a TL card puts its shunt reactance across,
// a shorted or an open line.
inline NecRunner ModelRunner(const YagiData& design, double resonance = 0.95) {
  return InTurn([design, resonance](const std::string& deck) {
    const double k = HalfLength(deck, 1) * 200 / design.ReflectorLength;
    const double s = HalfLength(deck, 2) * 200 / design.RadiatorLength;
    std::complex<double> z(25, 400 * (s - resonance));
    if (const std::size_t tl = deck.find("TL "); tl != std::string::npos) {
      int a, b, c, d;
      double z0 = 0, length = 0, y1r = 0, y1i = 0, y2r = 0;
      std::sscanf(deck.c_str() + tl, "TL %d %d %d %d %lf %lf %lf %lf %lf", &a, &b, &c, &d, &z0,
                  &length, &y1r, &y1i, &y2r);
      const double t = std::tan(2 * M_PI * length * design.Frequency / kSpeedOfLightMMhz);
      const std::complex<double> shunt(0, y2r > 0 ? z0 * t : -z0 / t);
      z = 1.0 / (1.0 / z + 1.0 / shunt);
    }
    int steps = 0;
    double low = 0, step = 0;
    std::sscanf(deck.c_str() + deck.find("FR "), "FR 0 %d 0 0 %lf %lf", &steps, &low, &step);
    NecEvaluation evaluation;
    evaluation.ok = true;
    for (int i = 0; i < steps; ++i) {
      const double gain = 12 - 400 * (k - 0.98) * (k - 0.98);
      evaluation.points.push_back({low + i * step, z.real(), z.imag(), gain, gain - 25});
    }
    return evaluation;
  });
}

}  // namespace antcalc::test
