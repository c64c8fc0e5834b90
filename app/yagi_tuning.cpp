#include "app/yagi_tuning.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "text/number_text.h"
#include "yagi/yagi_cut_list.h"

namespace antcalc {

// One deck after the other; nec2c in parallel can take this one's place.
std::vector<NecEvaluation> RunNecDecks(const std::vector<std::string>& decks, int timeoutSeconds) {
  std::vector<NecEvaluation> evaluations;
  for (const std::string& deck : decks) {
    NecEvaluation evaluation;
    const NecChildRun run = RunNecChild(deck, timeoutSeconds);
    if (run.signal != 0) EndBySignal(run.signal);
    if (!run.ok) {
      evaluation.failure = run.failure;
    } else {
      evaluation.points = ReadNecOutput(run.output);
      evaluation.ok = !evaluation.points.empty();
      if (!evaluation.ok)
        evaluation.failure = {"nec2c hat das Modell nicht berechnet (Ausgabe unvollständig)"};
    }
    evaluations.push_back(std::move(evaluation));
  }
  return evaluations;
}

NecRunner ChildNecRunner(int timeoutSeconds) {
  return [timeoutSeconds](const std::vector<std::string>& decks) {
    return RunNecDecks(decks, timeoutSeconds);
  };
}

namespace {

// The design with the parasitic elements' lengths times `parasitic` and
// the radiator's times `radiator`.
YagiData Scaled(const YagiData& design, double parasitic, double radiator) {
  YagiData data = design;
  data.ReflectorLength *= parasitic;
  data.RadiatorLength *= radiator;
  for (int i = 1; i <= design.ElementCount - 2; ++i) data.DirectorLength[i] *= parasitic;
  return data;
}

// Each length (cm) rounded to 0.5 mm, as it is printed and cut.
YagiData RoundedToHalfMillimetre(YagiData data) {
  const auto round = [](double& cm) { cm = std::round(cm * 20) / 20; };
  round(data.ReflectorLength);
  round(data.RadiatorLength);
  for (int i = 1; i <= data.ElementCount - 2; ++i) round(data.DirectorLength[i]);
  return data;
}

// Runs decks and keeps the first failure; once failed, no more runs.
struct Evaluator {
  const NecRunner& run;
  double diameterMm;
  bool failed = false;
  NecChildRun::Failure failure;
  int runs = 0;

  // The points of each deck, asked for together; none after a failure.
  std::vector<std::vector<NecPoint>> Batch(const std::vector<std::string>& decks) {
    std::vector<std::vector<NecPoint>> points(decks.size());
    if (failed || decks.empty()) return points;
    runs += static_cast<int>(decks.size());
    std::vector<NecEvaluation> evaluations = run(decks);
    for (std::size_t i = 0; i < decks.size() && !failed; ++i) {
      if (i >= evaluations.size() || !evaluations[i].ok) {
        failed = true;
        failure = i < evaluations.size()
                      ? evaluations[i].failure
                      : NecChildRun::Failure{"nec2c hat das Modell nicht berechnet"};
        break;
      }
      points[i] = std::move(evaluations[i].points);
    }
    if (failed) points.assign(decks.size(), {});
    return points;
  }
  // Each antenna at its own frequency alone, with the matching line given.
  std::vector<NecPoint> At(const std::vector<YagiData>& antennas,
                           const std::vector<const FeedLine*>& lines = {}) {
    std::vector<std::string> decks;
    for (std::size_t i = 0; i < antennas.size(); ++i)
      decks.push_back(TunedNecDeck(antennas[i], diameterMm, i < lines.size() ? lines[i] : nullptr,
                                   antennas[i].Frequency, 0, 1));
    std::vector<NecPoint> points;
    for (const std::vector<NecPoint>& p : Batch(decks))
      points.push_back(p.empty() ? NecPoint{NAN, NAN, NAN, NAN, NAN} : p.front());
    return points;
  }
  NecPoint At(const YagiData& data) { return At(std::vector<YagiData>{data}).front(); }
};

double FrontToBack(const NecPoint& p) {
  return p.forwardGainDbi - p.backwardGainDbi;
}

// What the parasitic elements are scaled for: forward gain at F; from six
// elements on, where F/B counts, a front-to-back ratio below 20 dB costs a
// tenth of a dB for each dB and one below 12.5 dB a whole dB more. Keeps
// the gain near its peak while moving the design off the gain cliff; five
// elements and fewer follow the gain alone, which keeps them centred.
double ParasiticMerit(const NecPoint& p, int elements) {
  if (!std::isfinite(p.forwardGainDbi) || !std::isfinite(p.backwardGainDbi)) return -1e9;
  if (elements < 6) return p.forwardGainDbi;
  const double fb = FrontToBack(p);
  return p.forwardGainDbi - 0.1 * std::max(0.0, 20 - fb) - std::max(0.0, 12.5 - fb);
}

// The radiator's reactance each match needs for R at the feed: the hairpin
// a capacitive radiator, the open stub an inductive one; resonance where R
// is 50 ohms or more.
double WantedReactance(MatchKind kind, double resistance) {
  if (!(resistance < 50) || kind == MatchKind::None) return 0;
  const double x = -MatchedRadiatorReactance(resistance);
  return kind == MatchKind::Hairpin ? -x : x;
}

// The lengths scanned and then refined for the parasitic factor.
constexpr double kLeastParasitic = 0.92, kMostParasitic = 1.04, kParasiticScanStep = 0.01;
constexpr double kLeastRadiator = 0.85, kMostRadiator = 1.10;
// The design's best gain over F ± 3 %: 0.2 % steps find its peak closely
// enough and cost half the tuned sweep.
constexpr int kUntunedSweepSteps = 31;

std::vector<TunedElement> ElementsOf(const YagiData& design, const YagiData& tuned,
                                     const TuningRequest& request) {
  const bool through = request.boomDiameterMm > 0 && request.mount != BoomMount::InsulatedAbove;
  // The split radiator cannot be bonded to the boom: it passes through
  // insulated where the others are bonded.
  const BoomMount radiatorMount =
      request.mount == BoomMount::ThroughBonded ? BoomMount::ThroughInsulated : request.mount;
  // Places and holes from the cut list, so that both tables agree.
  const CutList places =
      MakeCutList(design, {request.elementDiameterMm,
                           request.overhangMm,
                           through ? ElementMount::ThroughBoom : ElementMount::Unknown,
                           {},
                           {}});
  std::vector<TunedElement> elements;
  const auto add = [&](const std::string& name, double designCm, double tunedCm, BoomMount mount) {
    const CutElement& place = places.elements[elements.size()];
    TunedElement e;
    e.name = name;
    e.designMm = designCm * 10;
    e.tunedMm = std::round(tunedCm * 20) / 2;
    e.boomCorrectionMm =
        std::round(2 * BoomCorrectionMm(mount, request.boomDiameterMm, design.Frequency)) / 2;
    e.cutMm = e.tunedMm + e.boomCorrectionMm;
    e.positionMm = place.positionMm;
    e.holeMm = through ? place.holeMm : 0;
    elements.push_back(e);
  };
  add("R", design.ReflectorLength, tuned.ReflectorLength, request.mount);
  add("S", design.RadiatorLength, tuned.RadiatorLength, radiatorMount);
  for (int i = 1; i <= design.ElementCount - 2; ++i)
    add("D" + std::to_string(i), design.DirectorLength[i], tuned.DirectorLength[i], request.mount);
  return elements;
}

double BestGain(const std::vector<NecPoint>& points) {
  double best = -INFINITY;
  for (const NecPoint& p : points) best = std::max(best, p.forwardGainDbi);
  return best;
}

// A target missed: the line that says so, and by how much as a number that
// compares one candidate's misses with another's.
struct Miss {
  std::string text;
  double amount = 0;
};

std::vector<Miss> MissedTargets(const TuningRequest& request, const TuningResult& r) {
  const double f = request.design.Frequency;
  std::vector<Miss> missed;
  if (!(r.centre.swr <= 1.2))
    missed.push_back({"SWR bei " + FormatDecimals(f, 3) + " MHz " + FormatDecimals(r.centre.swr, 2) +
                          " statt höchstens 1.20",
                      std::min(10.0, r.centre.swr - 1.2) * 5});
  double short15 = 0;  // % of F not covered
  if (!(r.centre.swr <= 1.5)) {
    short15 = 0.5;
  } else {
    if (r.swr15.lowMhz) short15 = std::max(short15, (*r.swr15.lowMhz / f - 0.995) * 100);
    if (r.swr15.highMhz) short15 = std::max(short15, (1.005 - *r.swr15.highMhz / f) * 100);
  }
  if (short15 > 0) missed.push_back({"SWR ≤ 1.5 reicht nicht über ±0.5 %", short15 * 2});
  if (r.centre.gainDbi < r.bestGainDbi - 0.5)
    missed.push_back({"Gewinn " + FormatDecimals(r.bestGainDbi - r.centre.gainDbi, 2) +
                          " dB unter dem besten in ±3 % (erlaubt 0.5 dB)",
                      r.bestGainDbi - r.centre.gainDbi - 0.5});
  if (r.centre.gainDbi < r.untunedBestGainDbi - 0.3)
    missed.push_back({"Gewinn " + FormatDecimals(r.untunedBestGainDbi - r.centre.gainDbi, 2) +
                          " dB unter dem besten des Entwurfs (erlaubt 0.3 dB)",
                      r.untunedBestGainDbi - r.centre.gainDbi - 0.3});
  if (request.design.ElementCount >= 6 && r.centre.frontToBackDb < 12)
    missed.push_back({"Vor-Rück-Verhältnis " + FormatDecimals(r.centre.frontToBackDb, 1) + " dB, " +
                          FormatDecimals(12 - r.centre.frontToBackDb, 1) + " dB unter 12 dB",
                      (12 - r.centre.frontToBackDb) / 3});
  for (const TunedElement& e : r.elements) {
    const double change = std::fabs(e.tunedMm / e.designMm - 1) * 100;
    if (change > 6)
      missed.push_back({e.name + " um " + FormatDecimals(change, 1) + " % geändert (erlaubt 6 %)",
                        change - 6});
  }
  return missed;
}

// Fewer targets missed, then by less.
bool MissesLess(const std::vector<Miss>& a, const std::vector<Miss>& b) {
  const auto sum = [](const std::vector<Miss>& misses) {
    double total = 0;
    for (const Miss& m : misses) total += m.amount;
    return total;
  };
  if (a.size() != b.size()) return a.size() < b.size();
  return sum(a) < sum(b);
}

// The radiator factors in [kLeastRadiator, kMostRadiator] where each
// kind's misfit is zero, by bisections run side by side: each step asks
// for every kind's middle at once.
std::vector<double> TrimmedRadiators(Evaluator& nec, const YagiData& design, double parasitic,
                                     const std::vector<MatchKind>& kinds) {
  const auto antenna = [&](double radiator) { return Scaled(design, parasitic, radiator); };
  const auto misfit = [](MatchKind kind, const NecPoint& p) {
    if (!std::isfinite(p.resistance) || !std::isfinite(p.reactance)) return 0.0;
    return p.reactance - WantedReactance(kind, p.resistance);
  };
  const std::vector<NecPoint> ends = nec.At({antenna(kLeastRadiator), antenna(kMostRadiator)});
  struct Bracket {
    double low, high, fLow;
    bool open;  // a sign change inside
  };
  std::vector<Bracket> brackets;
  std::vector<double> roots;
  for (const MatchKind kind : kinds) {
    const double fLow = misfit(kind, ends[0]), fHigh = misfit(kind, ends[1]);
    brackets.push_back({kLeastRadiator, kMostRadiator, fLow, (fLow < 0) != (fHigh < 0)});
    roots.push_back(std::fabs(fLow) <= std::fabs(fHigh) ? kLeastRadiator : kMostRadiator);
  }
  for (;;) {
    std::vector<YagiData> middles;
    std::vector<std::size_t> which;
    for (std::size_t i = 0; i < brackets.size(); ++i)
      if (brackets[i].open && brackets[i].high - brackets[i].low > 0.0002) {
        middles.push_back(antenna((brackets[i].low + brackets[i].high) / 2));
        which.push_back(i);
      }
    if (middles.empty() || nec.failed) break;
    const std::vector<NecPoint> points = nec.At(middles);
    for (std::size_t j = 0; j < which.size(); ++j) {
      Bracket& b = brackets[which[j]];
      const double middle = (b.low + b.high) / 2;
      const double f = misfit(kinds[which[j]], points[j]);
      if ((f < 0) == (b.fLow < 0)) {
        b.low = middle;
        b.fLow = f;
      } else {
        b.high = middle;
      }
    }
  }
  for (std::size_t i = 0; i < brackets.size(); ++i)
    if (brackets[i].open) roots[i] = (brackets[i].low + brackets[i].high) / 2;
  return roots;
}

// One tuned, matched antenna to choose from.
struct Candidate {
  MatchKind kind = MatchKind::None;
  YagiData tuned;
  double radiatorFactor = 1;
  Hairpin hairpin;
  OpenStub stub;
  FeedLine line;
  bool matched = false;
};

// The match of `kind` for the rounded antenna's own impedance at F: the
// line's reactance cancels the radiator's susceptance B = -X / (R^2 + X^2),
// positive (capacitive radiator) for the hairpin, negative for the stub.
void SetMatch(Candidate& c, const NecPoint& bare, double frequencyMhz) {
  c.matched = false;
  if (!(std::isfinite(bare.resistance) && bare.resistance > 0 && bare.resistance < 50)) return;
  const double susceptance =
      -bare.reactance / (bare.resistance * bare.resistance + bare.reactance * bare.reactance);
  if (c.kind == MatchKind::Hairpin && susceptance > 0) {
    c.hairpin = HairpinFor(1 / susceptance, frequencyMhz);
    c.line = FeedLineOf(c.hairpin);
    c.matched = true;
  } else if (c.kind == MatchKind::OpenStub && susceptance < 0) {
    c.stub = OpenStubFor(1 / susceptance, frequencyMhz);
    c.line = FeedLineOf(c.stub);
    c.matched = true;
  }
}

// The figures of a candidate from its sweep of F ± 3 %.
void SetFigures(TuningResult& r, const std::vector<NecPoint>& sweep, double f) {
  const NecPoint& centre = sweep[kTunedSweepSteps / 2];
  r.centre = {f,
              centre.forwardGainDbi,
              FrontToBack(centre),
              centre.resistance,
              centre.reactance,
              StandingWaveRatio(centre.resistance, centre.reactance)};
  std::vector<double> frequencies, swr;
  for (const NecPoint& p : sweep) {
    frequencies.push_back(p.frequencyMhz);
    swr.push_back(StandingWaveRatio(p.resistance, p.reactance));
  }
  r.swr15 = SwrCrossings(frequencies, swr, f, 1.5);
  r.swr20 = SwrCrossings(frequencies, swr, f, 2.0);
  r.bestGainDbi = BestGain(sweep);
}

// The deck's sweep in two halves, the first up to and with the centre, so
// that two runs share it and the centre is computed as in the whole deck.
constexpr int kFirstHalfSteps = kTunedSweepSteps / 2 + 1;

}  // namespace

TuningOutcome TuneYagi(const TuningRequest& request, const NecRunner& run) {
  TuningOutcome outcome;
  TuningResult& r = outcome.result;
  const YagiData& design = request.design;
  const double f = design.Frequency;
  const double d = request.elementDiameterMm;
  Evaluator nec{run, d};
  const double low = f * 0.97, step = f * 0.06 / (kTunedSweepSteps - 1);
  const auto failed = [&] {
    outcome.failure = nec.failed ? nec.failure
                                 : NecChildRun::Failure{
                                       "nec2c hat das Modell nicht berechnet "
                                       "(Ausgabe unvollständig)"};
    return outcome;
  };

  // 1. The reflector and directors scaled by one factor, the radiator as
  //    designed: a scan of the factor, asked for together with the design's
  //    own sweep, then a golden section around the best of the scan.
  std::vector<std::string> first;
  std::vector<double> scanned;
  for (double k = kLeastParasitic; k <= kMostParasitic + 1e-9; k += kParasiticScanStep) {
    scanned.push_back(k);
    first.push_back(TunedNecDeck(Scaled(design, k, 1), d, nullptr, f, 0, 1));
  }
  const double untunedStep = f * 0.06 / (kUntunedSweepSteps - 1);
  first.push_back(TunedNecDeck(design, d, nullptr, low, untunedStep, kUntunedSweepSteps / 2 + 1));
  first.push_back(TunedNecDeck(design, d, nullptr, f + untunedStep,
                               untunedStep, kUntunedSweepSteps / 2));
  const std::vector<std::vector<NecPoint>> firstPoints = nec.Batch(first);
  if (nec.failed) return failed();
  std::size_t bestScan = 0;
  std::vector<double> merits;
  for (std::size_t i = 0; i < scanned.size(); ++i) {
    merits.push_back(firstPoints[i].empty() ? -1e9
                                            : ParasiticMerit(firstPoints[i].front(),
                                                             design.ElementCount));
    if (merits[i] > merits[bestScan]) bestScan = i;
  }
  std::vector<NecPoint> untuned = firstPoints[scanned.size()];
  const std::vector<NecPoint>& untunedHigh = firstPoints[scanned.size() + 1];
  untuned.insert(untuned.end(), untunedHigh.begin(), untunedHigh.end());
  r.untunedBestGainDbi = BestGain(untuned);
  const double around = scanned[bestScan];
  r.parasiticFactor = GoldenSectionMaximum(
      [&](double k) { return ParasiticMerit(nec.At(Scaled(design, k, 1)), design.ElementCount); },
      std::max(kLeastParasitic, around - kParasiticScanStep),
      std::min(kMostParasitic, around + kParasiticScanStep), 0.0005);
  if (nec.failed) return failed();

  // 2. The radiator trimmed for each match: short for the hairpin, long for
  //    the open stub (to resonance where R is 50 ohms or more).
  const std::vector<MatchKind> kinds{MatchKind::Hairpin, MatchKind::OpenStub};
  const std::vector<double> radiators = TrimmedRadiators(nec, design, r.parasiticFactor, kinds);
  if (nec.failed) return failed();
  std::vector<Candidate> candidates;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    Candidate c;
    c.kind = kinds[i];
    c.radiatorFactor = radiators[i];
    c.tuned = RoundedToHalfMillimetre(Scaled(design, r.parasiticFactor, radiators[i]));
    candidates.push_back(c);
  }
  // A radiator that resonates with R of 50 ohms or more needs neither
  // match; the two trims are then the same antenna.
  // 3. Rounded to what is cut, each match set for its rounded antenna.
  const std::vector<NecPoint> bare = nec.At({candidates[0].tuned, candidates[1].tuned});
  if (nec.failed) return failed();
  for (std::size_t i = 0; i < candidates.size(); ++i) SetMatch(candidates[i], bare[i], f);
  if (!candidates[0].matched && !candidates[1].matched) candidates.resize(1);
  // A match whose radiator strays beyond 6 % is swept only where the other
  // strays too.
  const auto strays = [&](const Candidate& c) {
    return std::fabs(c.tuned.RadiatorLength / design.RadiatorLength - 1) > 0.06;
  };
  if (candidates.size() == 2 && strays(candidates[0]) != strays(candidates[1]))
    candidates.erase(candidates.begin() + (strays(candidates[0]) ? 0 : 1));

  // 4. Each tuned, matched antenna over F ± 3 %, every half sweep at once;
  //    the one that misses the targets least is kept.
  std::vector<std::string> sweeps;
  for (const Candidate& c : candidates) {
    const FeedLine* line = c.matched ? &c.line : nullptr;
    sweeps.push_back(TunedNecDeck(c.tuned, d, line, low, step, kFirstHalfSteps));
    sweeps.push_back(TunedNecDeck(c.tuned, d, line, low + kFirstHalfSteps * step, step,
                                  kTunedSweepSteps - kFirstHalfSteps));
  }
  const std::vector<std::vector<NecPoint>> swept = nec.Batch(sweeps);
  if (nec.failed) return failed();
  std::vector<Miss> kept;
  bool any = false;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    std::vector<NecPoint> sweep = swept[2 * i];
    sweep.insert(sweep.end(), swept[2 * i + 1].begin(), swept[2 * i + 1].end());
    if (sweep.size() != static_cast<std::size_t>(kTunedSweepSteps)) return failed();
    const Candidate& c = candidates[i];
    TuningResult trial = r;
    trial.match = c.matched ? c.kind : MatchKind::None;
    trial.hairpinMatched = trial.match == MatchKind::Hairpin;
    trial.hairpin = trial.hairpinMatched ? c.hairpin : Hairpin{};
    trial.stub = trial.match == MatchKind::OpenStub ? c.stub : OpenStub{};
    trial.radiatorFactor = c.radiatorFactor;
    trial.deck = TunedNecDeck(c.tuned, d, c.matched ? &c.line : nullptr, low, step,
                              kTunedSweepSteps);
    SetFigures(trial, sweep, f);
    trial.elements = ElementsOf(design, c.tuned, request);
    std::vector<Miss> missed = MissedTargets(request, trial);
    if (!any || MissesLess(missed, kept)) {
      any = true;
      kept = missed;
      r = trial;
    }
  }
  r.missedTargets.clear();
  for (const Miss& m : kept) r.missedTargets.push_back(m.text);
  r.necRuns = nec.runs;
  outcome.ok = true;
  return outcome;
}

}  // namespace antcalc
