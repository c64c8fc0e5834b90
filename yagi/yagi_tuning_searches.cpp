/*
 * Runs several one-dimensional searches in lockstep, over brackets that each belong to one search.
 * Each round gathers the next probe of each unfinished search into one batch, calls `f` once, and
 * hands the values back through the search index in each probe. `f` must therefore return one
 * value per probe, in order. Results come back in bracket order, whichever search ends first.
 */
#include "yagi/yagi_tuning_searches.h"

#include <cmath>

namespace antcalc {

std::vector<double> GoldenSectionMaxima(const ProbeBatch& f, const std::vector<Bracket>& brackets,
                                        double tolerance) {
  // This ratio satisfies r * r = 1 - r, so after a cut one inner point lands where the other is
  // needed and costs no new probe. From [0, 1] with points 0.382 and 0.618, keeping the left part
  // gives [0, 0.618] with points 0.236 and 0.382.
  const double ratio = (std::sqrt(5.0) - 1) / 2;
  struct Search {
    double low, high, a, b, fa = 0, fb = 0;
  };
  std::vector<Search> searches;
  std::vector<Probe> probes;
  for (std::size_t i = 0; i < brackets.size(); ++i) {
    const Bracket& b = brackets[i];
    searches.push_back(
        {b.low, b.high, b.high - ratio * (b.high - b.low), b.low + ratio * (b.high - b.low)});
    probes.push_back({i, searches.back().a});
    probes.push_back({i, searches.back().b});
  }
  std::vector<double> values = f(probes);
  for (std::size_t i = 0; i < searches.size(); ++i) {
    searches[i].fa = values[2 * i];
    searches[i].fb = values[2 * i + 1];
  }
  // Only the tolerance ends this loop, so it must be positive and well above the rounding error of
  // the arguments.
  for (;;) {
    // Each search narrows its bracket and names its one new probe.
    probes.clear();
    for (std::size_t i = 0; i < searches.size(); ++i) {
      Search& s = searches[i];
      if (s.high - s.low <= tolerance) continue;
      if (s.fa >= s.fb) {
        s.high = s.b;
        s.b = s.a;
        s.fb = s.fa;
        s.a = s.high - ratio * (s.high - s.low);
        probes.push_back({i, s.a});
      } else {
        s.low = s.a;
        s.a = s.b;
        s.fa = s.fb;
        s.b = s.low + ratio * (s.high - s.low);
        probes.push_back({i, s.b});
      }
    }
    if (probes.empty()) break;
    values = f(probes);
    for (std::size_t j = 0; j < probes.size(); ++j) {
      // The probe holds an exact copy of the point just set, so equality tells which of the two
      // values is new.
      Search& s = searches[probes[j].search];
      (probes[j].x == s.a ? s.fa : s.fb) = values[j];
    }
  }
  std::vector<double> best;
  for (const Search& s : searches) best.push_back(s.fa >= s.fb ? s.a : s.b);
  return best;
}

std::vector<double> FalsePositionRoots(const ProbeBatch& f, const std::vector<Bracket>& brackets,
                                       double tolerance) {
  // a and b bracket the root, b the latest probe; `step` the last change.
  struct Search {
    double a, b, fa = 0, fb = 0, step = INFINITY;
    bool going = true;
  };
  std::vector<Search> searches;
  std::vector<Probe> probes;
  for (std::size_t i = 0; i < brackets.size(); ++i) {
    searches.push_back({brackets[i].low, brackets[i].high});
    probes.push_back({i, brackets[i].low});
    probes.push_back({i, brackets[i].high});
  }
  std::vector<double> values = f(probes);
  std::vector<double> roots;
  for (std::size_t i = 0; i < searches.size(); ++i) {
    Search& s = searches[i];
    s.fa = values[2 * i];
    s.fb = values[2 * i + 1];
    // Without a strict sign change there is nothing to bracket; the end with the smaller |f|, an
    // exact zero included, is already the answer.
    if (s.fa == 0 || s.fb == 0 || (s.fa < 0) == (s.fb < 0)) s.going = false;
    roots.push_back(std::fabs(s.fa) <= std::fabs(s.fb) ? s.a : s.b);
  }
  // A smooth function needs a handful of steps; the bound keeps a rough one
  // from running on.
  for (int round = 0; round < 40; ++round) {
    probes.clear();
    for (std::size_t i = 0; i < searches.size(); ++i) {
      Search& s = searches[i];
      // One end may stay far away while the probes converge, so a small step also ends the search;
      // the infinite first step prevents that before any probe.
      if (s.going && (std::fabs(s.b - s.a) <= tolerance || std::fabs(s.step) <= tolerance / 2))
        s.going = false;
      // Where the chord crosses zero: a = 0, fa = -2, b = 4, fb = 6 gives 8 / 8 = 1. The values
      // have opposite signs, so the divisor is not zero.
      if (s.going) probes.push_back({i, (s.a * s.fb - s.b * s.fa) / (s.fb - s.fa)});
    }
    if (probes.empty()) break;
    values = f(probes);
    for (std::size_t j = 0; j < probes.size(); ++j) {
      Search& s = searches[probes[j].search];
      const double c = probes[j].x, fc = values[j];
      s.step = c - s.b;
      if (fc == 0) {
        s.a = s.b = c;
        s.going = false;
      } else if ((fc < 0) != (s.fb < 0)) {
        // The root lies between the previous probe and c, so the previous probe replaces the older
        // end.
        s.a = s.b;
        s.fa = s.fb;
      } else {
        // The Illinois step: the end kept twice counts half, so that the
        // next probe moves to its side.
        s.fa /= 2;
      }
      s.b = c;
      s.fb = fc;
      roots[probes[j].search] = c;
    }
  }
  return roots;
}

}  // namespace antcalc
