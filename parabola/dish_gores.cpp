#include "parabola/dish_gores.h"

#include <algorithm>
#include <cmath>

#include "physics/speed_of_light.h"

namespace antcalc {

namespace {

constexpr double kRowSpacingCm = 5;

}  // namespace

double ArcLengthAt(double radiusCm, double focalLengthCm) {
  const double u = radiusCm / (2 * focalLengthCm);
  return focalLengthCm * (u * std::sqrt(1 + u * u) + std::asinh(u));
}

double RadiusAtArc(double arcCm, double focalLengthCm) {
  // Newton's steps from the arc itself, which is never shorter than the
  // radius: ds/dr = √(1 + (r / 2F)²) ≥ 1, and the arc is convex in r, so
  // the steps come down to the root from above and never overshoot.
  double r = arcCm;
  for (int step = 0; step < 60; ++step) {
    const double u = r / (2 * focalLengthCm);
    const double next = r - (ArcLengthAt(r, focalLengthCm) - arcCm) / std::sqrt(1 + u * u);
    if (std::fabs(next - r) < 1e-12 * std::max(1.0, arcCm)) return next;
    r = next;
  }
  return r;
}

std::vector<GoreRow> GoreRows(const ParabolaData& data, int count) {
  const double rim = ArcLengthAt(data.RadiusCm, data.FocalLengthCm);
  const auto halfWidth = [&](double r) { return M_PI * r / count; };
  std::vector<GoreRow> rows;
  for (int i = 0; i * kRowSpacingCm < rim - 1e-9; ++i) {
    const double arc = i * kRowSpacingCm;
    const double r = RadiusAtArc(arc, data.FocalLengthCm);
    rows.push_back({arc, r, halfWidth(r)});
  }
  rows.push_back({rim, data.RadiusCm, halfWidth(data.RadiusCm)});
  return rows;
}

double GoreEdgeErrorCm(const ParabolaData& data, int count) {
  const double u = data.RadiusCm / (2 * data.FocalLengthCm);
  const double curvature = 1 / (2 * data.FocalLengthCm * std::sqrt(1 + u * u));
  const double halfWidth = M_PI * data.RadiusCm / count;
  return curvature * halfWidth * halfWidth / 2;
}

int RecommendedGoreCount(const ParabolaData& data) {
  const double allowed = WavelengthCm(data.Frequency) / 16;
  // The error falls with 1/N²: the count where it equals λ/16, rounded up.
  const double exact = std::sqrt(GoreEdgeErrorCm(data, 1) / allowed);
  const double bounded = std::min(exact, 1e6);
  return std::max(kFewestGores, static_cast<int>(std::ceil(bounded - 1e-9)));
}

}  // namespace antcalc
