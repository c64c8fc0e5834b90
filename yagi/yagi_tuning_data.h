// The records of the tuning: what is asked for (the design, its tubes and
// boom) and what the tuning gives (the lengths to cut, the match, the
// figures of the tuned, matched antenna). Both the tuning and the targets
// it is held to read them.
#pragma once

#include <string>
#include <vector>

#include "yagi/yagi_cut_list.h"
#include "yagi/yagi_data.h"
#include "yagi/yagi_tuning_math.h"

namespace antcalc {

struct TuningRequest {
  YagiData design;
  double elementDiameterMm = 0;
  double boomDiameterMm = 0;  // 0: no boom correction
  BoomMount mount = BoomMount::InsulatedAbove;
  double overhangMm = 30;                      // the boom behind the reflector, as in the cut list
  ElementMount holes = ElementMount::Unknown;  // the holes, as the cut list takes them
};

struct TunedElement {
  std::string name;  // R, S, D1 …
  double designMm = 0, tunedMm = 0, boomCorrectionMm = 0, cutMm = 0;
  // As the cut list gives them: from the boom's rear end (the overhang
  // behind the reflector) to 0.5 mm; through the boom the tube + 0.5 mm
  // rounded up to 0.1 mm, else 0.
  double positionMm = 0;
  double holeMm = 0;
};

struct TunedFigures {
  double frequencyMhz = 0, gainDbi = 0, frontToBackDb = 0, resistance = 0, reactance = 0, swr = 0;
  // Over the rear halves of both planes; in the tuned result only.
  double frontToRearDb = 0;
};

// How the split radiator is matched to 50 ohms: not at all (R is 50 ohms or
// more at resonance), by a hairpin across a short radiator, or by an open
// stub across a long one.
enum class MatchKind { None, Hairpin, OpenStub };

struct TuningResult {
  std::vector<TunedElement> elements;
  MatchKind match = MatchKind::None;
  Hairpin hairpin;  // when match == MatchKind::Hairpin
  OpenStub stub;    // when match == MatchKind::OpenStub
  double parasiticFactor = 1, radiatorFactor = 1;
  TunedFigures centre;
  SwrBand swr15, swr20;
  double bestGainDbi = 0;                  // the tuned antenna's best over F ± 3 %
  double untunedBestGainDbi = 0;           // the design's best over F ± 3 %
  std::string deck;                        // the tuned, matched deck: a sweep of F ± 3 %
  std::vector<std::string> missedTargets;  // one German line each
  int necRuns = 0;
};

}  // namespace antcalc
