#include "nec/antenna_temperature.h"

#include <algorithm>
#include <cmath>

namespace antcalc {

// VE7BQH's current tables (his rural set): the galactic sky and a ground
// warmed by man-made noise, both falling steeply with frequency. His
// earlier 2 m tables took a sky of 200 K and a ground of 1000 K.
std::optional<SkyAndGround> Ve7bqhSkyAndGround(double frequencyMhz) {
  if (frequencyMhz >= 50 && frequencyMhz <= 54) return SkyAndGround{5640, 29640};
  if (frequencyMhz >= 144 && frequencyMhz <= 148) return SkyAndGround{290, 1600};
  if (frequencyMhz >= 420 && frequencyMhz <= 450) return SkyAndGround{27, 460};
  return std::nullopt;
}

namespace {

constexpr double kDegree = M_PI / 180;
// Angles that differ by less are the same grid line.
constexpr double kSameDeg = 1e-6;

// `values` sorted, each once.
std::vector<double> GridOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end(),
                           [](double a, double b) { return b - a < kSameDeg; }),
               values.end());
  return values;
}

std::size_t IndexIn(const std::vector<double>& grid, double value) {
  return static_cast<std::size_t>(std::lower_bound(grid.begin(), grid.end(), value - kSameDeg) -
                                  grid.begin());
}

// A phi in [0°, 360°), 360° folded onto 0°.
double FoldedPhi(double phiDeg) {
  double phi = std::fmod(phiDeg, 360);
  if (phi < 0) phi += 360;
  return phi > 360 - kSameDeg ? 0 : phi;
}

// The solid angle's share in theta of each grid theta: the band of the
// sphere from the midpoint with the one before to the midpoint with the one
// after (the poles closing the first and last), cos(lower) - cos(upper);
// the bands add up to 2.
std::vector<double> ThetaShares(const std::vector<double>& thetas) {
  std::vector<double> shares;
  for (std::size_t i = 0; i < thetas.size(); ++i) {
    const double lower = i == 0 ? 0 : (thetas[i - 1] + thetas[i]) / 2;
    const double upper = i + 1 == thetas.size() ? 180 : (thetas[i] + thetas[i + 1]) / 2;
    shares.push_back(std::cos(lower * kDegree) - std::cos(upper * kDegree));
  }
  return shares;
}

// The width in phi (radians) of each grid phi: half the way to each
// neighbour around the circle; the widths add up to 2 pi.
std::vector<double> PhiWidths(const std::vector<double>& phis) {
  std::vector<double> widths;
  const std::size_t n = phis.size();
  for (std::size_t j = 0; j < n; ++j) {
    const double next = j + 1 < n ? phis[j + 1] : phis[0] + 360;
    const double previous = j > 0 ? phis[j - 1] : phis[n - 1] - 360;
    widths.push_back((next - previous) / 2 * kDegree);
  }
  return widths;
}

}  // namespace

std::optional<double> AntennaTemperatureK(const std::vector<NecDirection>& pattern,
                                          double elevationDeg, SkyAndGround temperatures) {
  std::vector<double> thetaValues, phiValues;
  for (const NecDirection& d : pattern) {
    if (!std::isfinite(d.thetaDeg) || !std::isfinite(d.phiDeg) || !std::isfinite(d.totalGainDbi))
      return std::nullopt;
    thetaValues.push_back(d.thetaDeg);
    phiValues.push_back(FoldedPhi(d.phiDeg));
  }
  const std::vector<double> thetas = GridOf(thetaValues), phis = GridOf(phiValues);
  // A sphere needs its poles and at least three lines each way.
  if (thetas.size() < 3 || phis.size() < 3 || std::fabs(thetas.front()) > kSameDeg ||
      std::fabs(thetas.back() - 180) > kSameDeg)
    return std::nullopt;
  const std::vector<double> thetaShares = ThetaShares(thetas), phiWidths = PhiWidths(phis);
  std::vector<bool> seen(thetas.size() * phis.size(), false);
  const double sinElevation = std::sin(elevationDeg * kDegree);
  const double cosElevation = std::cos(elevationDeg * kDegree);
  double weighted = 0, total = 0;
  for (const NecDirection& d : pattern) {
    const std::size_t i = IndexIn(thetas, d.thetaDeg), j = IndexIn(phis, FoldedPhi(d.phiDeg));
    // 360° repeating 0°, or a direction printed twice, counts once.
    if (seen[i * phis.size() + j]) continue;
    seen[i * phis.size() + j] = true;
    const double theta = d.thetaDeg * kDegree, phi = d.phiDeg * kDegree;
    // The direction's height above the horizon once the beam (+x) is
    // raised by the elevation.
    const double up =
        std::sin(theta) * std::cos(phi) * sinElevation + std::cos(theta) * cosElevation;
    const double brightness = up > 1e-9    ? temperatures.skyK
                              : up < -1e-9 ? temperatures.groundK
                                           : (temperatures.skyK + temperatures.groundK) / 2;
    const double gain = std::pow(10, d.totalGainDbi / 10) * thetaShares[i] * phiWidths[j];
    weighted += gain * brightness;
    total += gain;
  }
  if (std::find(seen.begin(), seen.end(), false) != seen.end() || !(total > 0)) return std::nullopt;
  return weighted / total;
}

double GOverTDbK(double gainDbi, double temperatureK) {
  return gainDbi - 10 * std::log10(temperatureK);
}

std::optional<GOverT> GOverTOf(const NecFrequencyResult& frequency, double elevationDeg,
                               SkyAndGround temperatures) {
  const std::optional<double> kelvin =
      AntennaTemperatureK(frequency.directions, elevationDeg, temperatures);
  if (!kelvin || !frequency.gains.forwardRead) return std::nullopt;
  const double gain = frequency.gains.forwardDbi;
  return GOverT{gain, *kelvin, GOverTDbK(gain, *kelvin)};
}

}  // namespace antcalc
