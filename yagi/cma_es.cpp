#include "yagi/cma_es.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace antcalc {

namespace {

// A coordinate of the unit cube folded back into [0, 1].
double Mirrored(double u) {
  u = std::fmod(std::fabs(u), 2.0);
  return u > 1 ? 2 - u : u;
}

void NameCandidates(CmaSearch& s) {
  const int n = s.dimension;
  s.candidates.assign(static_cast<std::size_t>(s.population), std::vector<double>(n));
  for (auto& candidate : s.candidates) {
    std::vector<double> z(n);
    for (double& value : z) value = NextNormal(s.random);
    for (int i = 0; i < n; ++i) {
      double y = 0;
      for (int j = 0; j < n; ++j) y += s.basis[i][j] * s.scales[j] * z[j];
      const double u = Mirrored(s.mean[i] + s.sigma * y);
      candidate[i] = s.box.low[i] + u * (s.box.high[i] - s.box.low[i]);
    }
  }
}

std::vector<double> InCube(const CmaSearch& s, const std::vector<double>& x) {
  std::vector<double> u(x.size());
  for (std::size_t i = 0; i < x.size(); ++i)
    u[i] = (x[i] - s.box.low[i]) / (s.box.high[i] - s.box.low[i]);
  return u;
}

void UpdateEigen(CmaSearch& s) {
  std::vector<double> values;
  SymmetricEigen(s.covariance, values, s.basis);
  s.scales.resize(values.size());
  for (std::size_t i = 0; i < values.size(); ++i)
    s.scales[i] = std::sqrt(std::max(values[i], 1e-20));
}

}  // namespace

void SymmetricEigen(std::vector<std::vector<double>> a, std::vector<double>& values,
                    std::vector<std::vector<double>>& v) {
  const std::size_t n = a.size();
  v.assign(n, std::vector<double>(n, 0));
  for (std::size_t i = 0; i < n; ++i) v[i][i] = 1;
  for (int sweep = 0; sweep < 100; ++sweep) {
    double off = 0;
    for (std::size_t p = 0; p < n; ++p)
      for (std::size_t q = p + 1; q < n; ++q) off += a[p][q] * a[p][q];
    if (off < 1e-30) break;
    for (std::size_t p = 0; p < n; ++p)
      for (std::size_t q = p + 1; q < n; ++q) {
        if (std::fabs(a[p][q]) < 1e-300) continue;
        const double theta = (a[q][q] - a[p][p]) / (2 * a[p][q]);
        const double t = (theta >= 0 ? 1 : -1) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
        const double c = 1 / std::sqrt(t * t + 1), sn = t * c;
        for (std::size_t k = 0; k < n; ++k) {
          const double akp = a[k][p], akq = a[k][q];
          a[k][p] = c * akp - sn * akq;
          a[k][q] = sn * akp + c * akq;
        }
        for (std::size_t k = 0; k < n; ++k) {
          const double apk = a[p][k], aqk = a[q][k];
          a[p][k] = c * apk - sn * aqk;
          a[q][k] = sn * apk + c * aqk;
        }
        for (std::size_t k = 0; k < n; ++k) {
          const double vkp = v[k][p], vkq = v[k][q];
          v[k][p] = c * vkp - sn * vkq;
          v[k][q] = sn * vkp + c * vkq;
        }
      }
  }
  values.resize(n);
  for (std::size_t i = 0; i < n; ++i) values[i] = a[i][i];
}

CmaSearch StartCmaSearch(const CmaBox& box, const std::vector<double>& start, double sigma,
                         std::uint64_t seed, int population) {
  CmaSearch s;
  s.box = box;
  const int n = static_cast<int>(start.size());
  s.dimension = n;
  s.population = population > 0 ? population : 4 + static_cast<int>(3 * std::log(n));
  s.parents = s.population / 2;
  for (int i = 0; i < s.parents; ++i)
    s.weights.push_back(std::log(s.parents + 0.5) - std::log(i + 1.0));
  const double sum = std::accumulate(s.weights.begin(), s.weights.end(), 0.0);
  double squares = 0;
  for (double& w : s.weights) {
    w /= sum;
    squares += w * w;
  }
  s.effectiveParents = 1 / squares;
  const double mu = s.effectiveParents;
  // The defaults of Hansen's tutorial (2016).
  s.cumulation = (4 + mu / n) / (n + 4 + 2 * mu / n);
  s.sigmaCumulation = (mu + 2) / (n + mu + 5);
  s.rankOne = 2 / ((n + 1.3) * (n + 1.3) + mu);
  s.rankMu = std::min(1 - s.rankOne, 2 * (mu - 2 + 1 / mu) / ((n + 2) * (n + 2) + mu));
  s.damping = 1 + 2 * std::max(0.0, std::sqrt((mu - 1) / (n + 1)) - 1) + s.sigmaCumulation;
  s.expectedNorm = std::sqrt(n) * (1 - 1.0 / (4 * n) + 1.0 / (21.0 * n * n));
  s.mean = InCube(s, start);
  for (double& u : s.mean) u = std::clamp(u, 0.0, 1.0);
  s.sigma = sigma;
  s.pathC.assign(n, 0);
  s.pathSigma.assign(n, 0);
  s.covariance.assign(n, std::vector<double>(n, 0));
  for (int i = 0; i < n; ++i) s.covariance[i][i] = 1;
  UpdateEigen(s);
  s.random = SeedRandom(seed);
  NameCandidates(s);
  return s;
}

void TakeValues(CmaSearch& s, const std::vector<double>& values) {
  const int n = s.dimension;
  s.evaluations += static_cast<int>(values.size());
  // Best first; a value that is not a number counts as the worst.
  std::vector<int> order(values.size());
  std::iota(order.begin(), order.end(), 0);
  const auto valueOf = [&](int i) { return std::isnan(values[i]) ? -1e300 : values[i]; };
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return valueOf(a) > valueOf(b); });
  if (valueOf(order[0]) > s.bestValue) {
    s.bestValue = valueOf(order[0]);
    s.best = s.candidates[order[0]];
  }
  // The steps of the parents from the old mean, in units of sigma.
  std::vector<std::vector<double>> steps;
  for (int k = 0; k < s.parents; ++k) {
    std::vector<double> u = InCube(s, s.candidates[order[k]]);
    for (int i = 0; i < n; ++i) u[i] = (u[i] - s.mean[i]) / s.sigma;
    steps.push_back(u);
  }
  std::vector<double> meanStep(n, 0);
  for (int k = 0; k < s.parents; ++k)
    for (int i = 0; i < n; ++i) meanStep[i] += s.weights[k] * steps[k][i];
  for (int i = 0; i < n; ++i) s.mean[i] = std::clamp(s.mean[i] + s.sigma * meanStep[i], 0.0, 1.0);
  // C^(-1/2) times the mean step: B D^-1 B^T y.
  std::vector<double> inBasis(n, 0), whitened(n, 0);
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < n; ++i) inBasis[j] += s.basis[i][j] * meanStep[i];
    inBasis[j] /= s.scales[j];
  }
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) whitened[i] += s.basis[i][j] * inBasis[j];
  const double cs = s.sigmaCumulation, mu = s.effectiveParents;
  double pathNorm = 0;
  for (int i = 0; i < n; ++i) {
    s.pathSigma[i] = (1 - cs) * s.pathSigma[i] + std::sqrt(cs * (2 - cs) * mu) * whitened[i];
    pathNorm += s.pathSigma[i] * s.pathSigma[i];
  }
  pathNorm = std::sqrt(pathNorm);
  ++s.generation;
  const double stall = std::sqrt(1 - std::pow(1 - cs, 2.0 * s.generation));
  const bool steady = pathNorm / stall / s.expectedNorm < 1.4 + 2.0 / (n + 1);
  const double cc = s.cumulation;
  for (int i = 0; i < n; ++i)
    s.pathC[i] = (1 - cc) * s.pathC[i] + (steady ? std::sqrt(cc * (2 - cc) * mu) * meanStep[i] : 0);
  const double c1 = s.rankOne, cmu = s.rankMu;
  const double lost = steady ? 0 : c1 * cc * (2 - cc);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j <= i; ++j) {
      double rank = 0;
      for (int k = 0; k < s.parents; ++k) rank += s.weights[k] * steps[k][i] * steps[k][j];
      const double c =
          (1 - c1 - cmu + lost) * s.covariance[i][j] + c1 * s.pathC[i] * s.pathC[j] + cmu * rank;
      s.covariance[i][j] = s.covariance[j][i] = c;
    }
  s.sigma *= std::exp((cs / s.damping) * (pathNorm / s.expectedNorm - 1));
  // Half a unit cube is as wide a step as the box allows.
  s.sigma = std::min(s.sigma, 0.5);
  // Cheap at these dimensions: the eigenvectors renewed every generation.
  UpdateEigen(s);
  NameCandidates(s);
}

}  // namespace antcalc
