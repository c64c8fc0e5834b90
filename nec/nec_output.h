// nec2c's output read back, by one reader and one rule: for each frequency
// it computed, the feed point's impedance and every far-field direction it
// printed, with the gains forwards (+x), backwards (-x) and the most over
// the rear half; and the points of a sweep made of them. The impedance and
// the directions are any deck's; the gains condensed from them are written
// for a beam that points along +x, as the program's decks do.
#pragma once

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace antcalc {

// Why an output of nec2c gives no figures. Every reading of it keeps one
// rule: a figure that is missing (the output cut short, or not nec2c's) or
// that is not a finite number (nec2c prints NAN or INF where its solution
// broke down) makes the whole output a fault, never a number. So does a
// figure no antenna of these decks can have, which only a broken solution
// gives: a feed resistance that is not positive (it leaves the SWR without
// a value), an impedance beyond a megohm, a gain above 100 dBi. A figure
// that is printed but broken is named before anything missing, the first
// one in the output's order, so that a broken solution is named as such
// even where its output is also cut short.
enum class NecOutputFault { None, Incomplete, NotFinite, Impossible };

struct NecDirection {
  double thetaDeg = 0, phiDeg = 0, totalGainDbi = 0;
};

// The gains of one frequency's directions: forwards (+x, the boom's
// direction in these decks), backwards (-x), each the first printed, and
// the most over the rear half, every direction 90° or more from forwards.
struct NecDirectionGains {
  bool forwardRead = false, backwardRead = false;
  double forwardDbi = 0, backwardDbi = 0, rearDbi = -INFINITY;
};

// One frequency of nec2c's output: its feed-point impedance and every
// far-field direction printed for it, in order.
struct NecFrequencyResult {
  double frequencyMhz = NAN;
  double resistance = NAN, reactance = NAN;
  bool impedanceRead = false;  // else the two are NaN
  std::vector<NecDirection> directions;
  NecDirectionGains gains;
};

struct NecResults {
  std::vector<NecFrequencyResult> frequencies;
  NecOutputFault fault = NecOutputFault::None;
};

// Each frequency nec2c printed input parameters for, in order, with the
// pattern lines that follow it (nec2c runs a deck's further RP cards at its
// last frequency); with the `deck` nec2c ran, at the deck's own
// frequencies. The fault by the rule above: a figure read that is not
// finite or not possible; else Incomplete where there is no frequency,
// where one lacks its frequency line or its feed line, or where the deck
// asks for another number of frequencies. What a reader needs beyond that
// (directions) it adds as Incomplete where the fault is None.
NecResults ReadNecResults(const std::string& output, std::string_view deck = {});

// The frequencies (MHz) a deck's FR cards ask for, in the order nec2c
// computes them: nec2c prints a frequency with five digits only, the deck
// holds it whole.
std::vector<double> DeckFrequencies(std::string_view deck);

struct NecPoint {
  double frequencyMhz = 0;
  double resistance = 0, reactance = 0;  // ohms at the feed point
  double forwardGainDbi = 0, backwardGainDbi = 0;
  // The most gain over the rear half, every direction printed 90° or more
  // from forwards (the backward one too); -inf where none was asked for.
  double rearGainDbi = -INFINITY;
};

// The front-to-rear ratio: the forward gain over the worst lobe of the rear
// half (at least the backward gain), in dB.
double FrontToRearDb(const NecPoint& point);

// The points of a run of `deck` by the rule: one for each frequency the
// deck's FR cards ask for (at least one), each with its frequency,
// impedance and both gains, all finite; else no points and the fault.
struct NecSweep {
  std::vector<NecPoint> points;
  NecOutputFault fault = NecOutputFault::None;
};
NecSweep ReadNecSweep(const std::string& output, std::string_view deck);

}  // namespace antcalc
