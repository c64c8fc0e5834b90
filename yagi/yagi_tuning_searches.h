// The tuning's searches, run side by side: every step names the next probe of
// each search at once, so that the probes (nec2c runs) can be computed
// together. The caller computes the probes and hands their values back;
// the searches never call out.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace antcalc {

// One probe: which search asks, and where.
struct Probe {
  std::size_t search = 0;
  double x = 0;
};

struct Bracket {
  double low = 0, high = 0;
};

// Golden sections for the argument where each bracket's function is
// largest, until each bracket is narrower than `tolerance`. `probes` are
// the arguments to compute next: first two of each search, then one of
// each search still going, none once all have ended; `maxima` holds the
// answers then.
struct GoldenSections {
  struct Search {
    double low = 0, high = 0, a = 0, b = 0, fa = 0, fb = 0;
  };
  std::vector<Search> searches;
  double tolerance = 0;
  bool started = false;
  std::vector<Probe> probes;
  std::vector<double> maxima;
};

GoldenSections StartGoldenSections(const std::vector<Bracket>& brackets, double tolerance);
// The values at `search.probes`, in their order: each bracket narrowed and
// its next probe named.
void TakeValues(GoldenSections& search, const std::vector<double>& values);

// False position with the Illinois step for a root of each bracket's
// function (a smooth function's root in a few probes, the bracket kept),
// until the bracket or the last step is narrower than `tolerance`; where
// the ends have the same sign, the end where |f| is smaller. `probes` are
// the arguments to compute next: first both ends of each bracket, then one
// of each search still going, none once all have ended; `roots` holds the
// answers then.
struct FalsePositions {
  // a and b bracket the root, b the latest probe; `step` the last change.
  struct Search {
    double a = 0, b = 0, fa = 0, fb = 0, step = INFINITY;
    bool going = true;
  };
  std::vector<Search> searches;
  double tolerance = 0;
  bool started = false;
  int rounds = 0;
  std::vector<Probe> probes;
  std::vector<double> roots;
};

FalsePositions StartFalsePositions(const std::vector<Bracket>& brackets, double tolerance);
void TakeValues(FalsePositions& search, const std::vector<double>& values);

}  // namespace antcalc
