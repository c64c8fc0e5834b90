// The side-by-side searches of --tune on functions with known answers.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "yagi/yagi_tuning_searches.h"

namespace antcalc {
namespace {

// Each probe counted; the search's function chosen by its index.
struct Counted {
  std::vector<std::function<double(double)>> functions;
  int batches = 0, probes = 0;
  // `search` stepped to its end, each of its batches of probes computed here.
  template <typename Search>
  Search Run(Search search) {
    while (!search.probes.empty()) {
      ++batches;
      probes += static_cast<int>(search.probes.size());
      std::vector<double> values;
      for (const Probe& p : search.probes) values.push_back(functions.at(p.search)(p.x));
      TakeValues(search, values);
    }
    return search;
  }
};

TEST(TuningSearches, GoldenSectionsSideBySideFindEachMaximumInSharedBatches) {
  Counted c{{[](double x) { return -(x - 0.97) * (x - 0.97); },
             [](double x) { return -std::fabs(x - 1.013); }}};
  const std::vector<double> best =
      c.Run(StartGoldenSections({{0.9, 1.05}, {0.9, 1.05}}, 1e-4)).maxima;
  ASSERT_EQ(best.size(), 2u);
  EXPECT_NEAR(best[0], 0.97, 1e-4);
  EXPECT_NEAR(best[1], 1.013, 1e-4);
  // Both searches take the same number of steps: one batch per step, not
  // two; the first holds two probes of each.
  EXPECT_EQ(c.probes, 2 * (c.batches + 1));
}

// Roots of a line, of a curve steep at one end, and none (the end nearer
// zero): the smooth ones in far fewer probes than bisection's 18.
TEST(TuningSearches, FalsePositionFindsRootsOrTheBetterEnd) {
  Counted c{{[](double x) { return 400 * (x - 0.9875); },
             [](double x) { return std::exp(20 * (x - 0.9)) - 2; },
             [](double x) { return x + 3; }}};
  const std::vector<double> roots =
      c.Run(StartFalsePositions({{0.85, 1.1}, {0.85, 1.1}, {0.85, 1.1}}, 1e-5)).roots;
  ASSERT_EQ(roots.size(), 3u);
  EXPECT_NEAR(roots[0], 0.9875, 1e-5);
  EXPECT_NEAR(roots[1], 0.9 + std::log(2.0) / 20, 1e-5);
  EXPECT_DOUBLE_EQ(roots[2], 0.85);
  EXPECT_LT(c.batches, 14);
}

}  // namespace
}  // namespace antcalc
