// Searches of --tune run side by side: every step asks for the next probe
// of each search at once, so that the probes (nec2c runs) can be computed
// together.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace antcalc {

// One probe: which search asks, and where.
struct Probe {
  std::size_t search = 0;
  double x = 0;
};
// The values at the probes, in their order.
using ProbeBatch = std::function<std::vector<double>(const std::vector<Probe>& probes)>;

struct Bracket {
  double low = 0, high = 0;
};

// For each bracket, the argument where its search's function is largest,
// by golden sections until each bracket is narrower than `tolerance`; the
// first batch holds two probes of each search, every later one a probe of
// each search still going.
std::vector<double> GoldenSectionMaxima(const ProbeBatch& f, const std::vector<Bracket>& brackets,
                                        double tolerance);

// For each bracket, a root of its search's function by false position with
// the Illinois step (a smooth function's root in a few probes, the bracket
// kept), until the bracket or the last step is narrower than `tolerance`;
// where the ends have the same sign, the end where |f| is smaller. The
// first batch holds both ends of each bracket.
std::vector<double> FalsePositionRoots(const ProbeBatch& f, const std::vector<Bracket>& brackets,
                                       double tolerance);

}  // namespace antcalc
