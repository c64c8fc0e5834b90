// The seeded generator against an independent reference, and the CMA-ES on
// functions whose maximum is known, inside its box and on its edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "yagi/cma_es.h"
#include "yagi/seeded_random.h"

namespace antcalc {
namespace {

// xoshiro256** seeded by splitmix64 from 42, as written out in Python from
// the algorithms' published descriptions.
TEST(SeededRandom, DrawsXoshiroAfterSplitMix) {
  SeededRandom random = SeedRandom(42);
  EXPECT_EQ(NextBits(random), 0x15780b2e0c2ec716ULL);
  EXPECT_EQ(NextBits(random), 0x6104d9866d113a7eULL);
  EXPECT_EQ(NextBits(random), 0xae17533239e499a1ULL);
}

TEST(SeededRandom, NormalNumbersHaveMeanZeroAndVarianceOne) {
  SeededRandom random = SeedRandom(7);
  double sum = 0, squares = 0;
  const int count = 200000;
  for (int i = 0; i < count; ++i) {
    const double z = NextNormal(random);
    sum += z;
    squares += z * z;
  }
  EXPECT_NEAR(sum / count, 0, 0.01);
  EXPECT_NEAR(squares / count, 1, 0.01);
}

TEST(SymmetricEigen, GivesTheKnownEigenvalues) {
  // Eigenvalues 1, 2 and 4 of a matrix with the vector (1, 1, 0) for 4.
  const std::vector<std::vector<double>> m{{3, 1, 0}, {1, 3, 0}, {0, 0, 1}};
  std::vector<double> values;
  std::vector<std::vector<double>> vectors;
  SymmetricEigen(m, values, vectors);
  std::vector<double> sorted = values;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_NEAR(sorted[0], 1, 1e-12);
  EXPECT_NEAR(sorted[1], 2, 1e-12);
  EXPECT_NEAR(sorted[2], 4, 1e-12);
  for (std::size_t j = 0; j < 3; ++j)
    for (std::size_t i = 0; i < 3; ++i) {
      double mv = 0;
      for (std::size_t k = 0; k < 3; ++k) mv += m[i][k] * vectors[k][j];
      EXPECT_NEAR(mv, values[j] * vectors[i][j], 1e-12);
    }
}

// A rotated, badly scaled ellipsoid (the coordinates coupled in pairs, one
// axis 100 times the other) with its top at `top`.
double Ellipsoid(const std::vector<double>& x, const std::vector<double>& top) {
  double sum = 0;
  for (std::size_t i = 0; i + 1 < x.size(); i += 2) {
    const double a = (x[i] - top[i]) + (x[i + 1] - top[i + 1]);
    const double b = (x[i] - top[i]) - (x[i + 1] - top[i + 1]);
    sum += a * a + 1e4 * b * b;
  }
  return -sum;
}

struct SearchRun {
  std::vector<double> best;
  double value;
  int evaluations;
};

SearchRun Maximise(const std::vector<double>& top, std::uint64_t seed, int budget) {
  const CmaBox box{std::vector<double>(top.size(), -1), std::vector<double>(top.size(), 2)};
  CmaSearch search = StartCmaSearch(box, std::vector<double>(top.size(), 0), 0.2, seed);
  while (search.evaluations < budget && search.sigma > 1e-9) {
    std::vector<double> values;
    for (const std::vector<double>& x : search.candidates) values.push_back(Ellipsoid(x, top));
    TakeValues(search, values);
  }
  return {search.best, search.bestValue, search.evaluations};
}

TEST(CmaSearch, FindsTheTopOfARotatedEllipsoid) {
  const std::vector<double> top{0.3, -0.2, 1.1, 0.7, 0.5, 0.5, -0.6, 1.8};
  const SearchRun run = Maximise(top, 1, 20000);
  for (std::size_t i = 0; i < top.size(); ++i) EXPECT_NEAR(run.best[i], top[i], 1e-4) << i;
}

// A top beyond the box: the search stays inside and ends on its edge.
TEST(CmaSearch, EndsOnTheBoxWhereTheTopIsBeyondIt) {
  const std::vector<double> top{2.5, 0.4, -1.5, 0.4};
  const SearchRun run = Maximise(top, 3, 20000);
  for (const double x : run.best) {
    EXPECT_GE(x, -1);
    EXPECT_LE(x, 2);
  }
  EXPECT_NEAR(run.best[0], 2, 1e-3);
  EXPECT_NEAR(run.best[2], -1, 1e-3);
}

TEST(CmaSearch, TakesTheSameStepsForTheSameSeed) {
  const std::vector<double> top{0.3, -0.2, 1.1, 0.7};
  const SearchRun a = Maximise(top, 5, 600), b = Maximise(top, 5, 600), c = Maximise(top, 6, 600);
  EXPECT_EQ(a.best, b.best);
  EXPECT_EQ(a.value, b.value);
  EXPECT_NE(a.best, c.best);
}

}  // namespace
}  // namespace antcalc
