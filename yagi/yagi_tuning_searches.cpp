#include "yagi/yagi_tuning_searches.h"

#include <cmath>

namespace antcalc {

namespace {

const double kGoldenRatio = (std::sqrt(5.0) - 1) / 2;

}  // namespace

GoldenSections StartGoldenSections(const std::vector<Bracket>& brackets, double tolerance) {
  GoldenSections g;
  g.tolerance = tolerance;
  for (std::size_t i = 0; i < brackets.size(); ++i) {
    const Bracket& b = brackets[i];
    g.searches.push_back({b.low, b.high, b.high - kGoldenRatio * (b.high - b.low),
                          b.low + kGoldenRatio * (b.high - b.low)});
    g.probes.push_back({i, g.searches.back().a});
    g.probes.push_back({i, g.searches.back().b});
  }
  return g;
}

void TakeValues(GoldenSections& g, const std::vector<double>& values) {
  if (!g.started) {
    for (std::size_t i = 0; i < g.searches.size(); ++i) {
      g.searches[i].fa = values[2 * i];
      g.searches[i].fb = values[2 * i + 1];
    }
    g.started = true;
  } else {
    for (std::size_t j = 0; j < g.probes.size(); ++j) {
      GoldenSections::Search& s = g.searches[g.probes[j].search];
      (g.probes[j].x == s.a ? s.fa : s.fb) = values[j];
    }
  }
  // Each search narrows its bracket and names its one new probe.
  g.probes.clear();
  for (std::size_t i = 0; i < g.searches.size(); ++i) {
    GoldenSections::Search& s = g.searches[i];
    if (s.high - s.low <= g.tolerance) continue;
    if (s.fa >= s.fb) {
      s.high = s.b;
      s.b = s.a;
      s.fb = s.fa;
      s.a = s.high - kGoldenRatio * (s.high - s.low);
      g.probes.push_back({i, s.a});
    } else {
      s.low = s.a;
      s.a = s.b;
      s.fa = s.fb;
      s.b = s.low + kGoldenRatio * (s.high - s.low);
      g.probes.push_back({i, s.b});
    }
  }
  g.maxima.clear();
  for (const GoldenSections::Search& s : g.searches) g.maxima.push_back(s.fa >= s.fb ? s.a : s.b);
}

FalsePositions StartFalsePositions(const std::vector<Bracket>& brackets, double tolerance) {
  FalsePositions p;
  p.tolerance = tolerance;
  for (std::size_t i = 0; i < brackets.size(); ++i) {
    p.searches.push_back({brackets[i].low, brackets[i].high});
    p.probes.push_back({i, brackets[i].low});
    p.probes.push_back({i, brackets[i].high});
  }
  return p;
}

void TakeValues(FalsePositions& p, const std::vector<double>& values) {
  if (!p.started) {
    for (std::size_t i = 0; i < p.searches.size(); ++i) {
      FalsePositions::Search& s = p.searches[i];
      s.fa = values[2 * i];
      s.fb = values[2 * i + 1];
      if (s.fa == 0 || s.fb == 0 || (s.fa < 0) == (s.fb < 0)) s.going = false;
      p.roots.push_back(std::fabs(s.fa) <= std::fabs(s.fb) ? s.a : s.b);
    }
    p.started = true;
  } else {
    for (std::size_t j = 0; j < p.probes.size(); ++j) {
      FalsePositions::Search& s = p.searches[p.probes[j].search];
      const double c = p.probes[j].x, fc = values[j];
      s.step = c - s.b;
      if (fc == 0) {
        s.a = s.b = c;
        s.going = false;
      } else if ((fc < 0) != (s.fb < 0)) {
        s.a = s.b;
        s.fa = s.fb;
      } else {
        // The Illinois step: the end kept twice counts half, so that the
        // next probe moves to its side.
        s.fa /= 2;
      }
      s.b = c;
      s.fb = fc;
      p.roots[p.probes[j].search] = c;
    }
    ++p.rounds;
  }
  p.probes.clear();
  // A smooth function needs a handful of steps; the bound keeps a rough one
  // from running on.
  if (p.rounds >= 40) return;
  for (std::size_t i = 0; i < p.searches.size(); ++i) {
    FalsePositions::Search& s = p.searches[i];
    if (s.going && (std::fabs(s.b - s.a) <= p.tolerance || std::fabs(s.step) <= p.tolerance / 2))
      s.going = false;
    if (s.going) p.probes.push_back({i, (s.a * s.fb - s.b * s.fa) / (s.fb - s.fa)});
  }
}

}  // namespace antcalc
