// A box-bounded CMA-ES (covariance matrix adaptation evolution strategy)
// that the caller steps: each generation names its candidates at once, so
// that they can be computed side by side (nec2c runs), and the caller hands
// their values back. The search never calls out. It maximises.
//
// The search runs in the box scaled to the unit cube; a candidate that
// falls outside is mirrored back in, and the mirrored point is the one
// named and learnt from. Seeded by the caller's number with the program's
// own generator, it takes the same steps on every machine.
#pragma once

#include <cstdint>
#include <vector>

#include "yagi/seeded_random.h"

namespace antcalc {

struct CmaBox {
  std::vector<double> low, high;
};

struct CmaSearch {
  CmaBox box;
  int dimension = 0, population = 0, parents = 0;
  std::vector<double> weights;
  double effectiveParents = 0;
  double cumulation = 0, sigmaCumulation = 0, rankOne = 0, rankMu = 0, damping = 0;
  double expectedNorm = 0;  // of a standard normal vector of `dimension`
  // In the unit cube: the mean, the step, the paths, the covariance C and
  // its eigenvectors (columns of `basis`) and their roots' lengths.
  std::vector<double> mean;
  double sigma = 0;
  std::vector<double> pathC, pathSigma;
  std::vector<std::vector<double>> covariance, basis;
  std::vector<double> scales;
  int generation = 0, evaluations = 0;
  SeededRandom random;
  // The candidates to compute next, in the box's own units.
  std::vector<std::vector<double>> candidates;
  // The best seen: its place (box units) and value.
  std::vector<double> best;
  double bestValue = -1e300;
};

// Starts at `start` (box units) with step `sigma` as a share of each
// side of the box; `population` 0 takes 4 + 3 ln n.
CmaSearch StartCmaSearch(const CmaBox& box, const std::vector<double>& start, double sigma,
                         std::uint64_t seed, int population = 0);
// The values of `search.candidates`, in their order: the distribution
// moved and the next candidates named.
void TakeValues(CmaSearch& search, const std::vector<double>& values);

// The eigenvalues (ascending order not promised) and eigenvectors
// (columns) of a symmetric matrix by Jacobi rotations.
void SymmetricEigen(std::vector<std::vector<double>> matrix, std::vector<double>& values,
                    std::vector<std::vector<double>>& vectors);

}  // namespace antcalc
