// A NEC-2 input deck of a computed Yagi, and the figures read back from the
// output of a NEC-2 engine (nec2c): forward gain, front-to-back and
// front-to-rear ratios and feed-point impedance across a sweep of ±2 %
// around the centre frequency.
#pragma once

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "yagi/yagi_data.h"

namespace antcalc {

// Each element a straight wire across the boom (along y) at its place on it
// (along x, the reflector at 0, forward towards +x), 21 segments or, for
// thick elements, as few as keep each segment 8 radii long, the radiator
// fed at its middle; free space; a sweep of 21 frequencies from
// -2 % to +2 %; the far field in the forward (phi 0) and backward (phi 180)
// directions in the plane of the elements.
std::string YagiNecDeck(const YagiData& data, double elementDiameterMm);

// The number of frequencies in the sweep; the centre is the middle one.
inline constexpr int kNecSweepSteps = 21;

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
// The line that gives it beside the front-to-back ratio:
// "F/R 13.64 dB (Vor-Rück-Verhältnis zur schlechtesten rückwärtigen Keule)".
std::string FrontToRearLine(double frontToRearDb);

// The gains of one frequency's far-field directions as they are read:
// forwards (+x, the boom's direction), backwards (-x) and the most over the
// rear half, the directions 90° or more from forwards.
struct NecDirectionGains {
  bool forwardRead = false, backwardRead = false;
  double forwardDbi = 0, backwardDbi = 0, rearDbi = -INFINITY;
};
void AddNecDirection(NecDirectionGains& gains, double thetaDeg, double phiDeg, double totalDbi);

// The frequencies (MHz) a deck's FR cards ask for, in the order nec2c
// computes them: nec2c prints a frequency with five digits only, the deck
// holds it whole.
std::vector<double> DeckFrequencies(std::string_view deck);

// The points of the sweep as nec2c printed them, in order, each with its
// impedance, forward and backward gain (the directions theta 90, phi 0 and
// 180, or the same directions in any cut) and the rear half's worst lobe;
// a frequency that lacks one of them is left out. With the `deck` nec2c
// ran, each point's frequency is the deck's own.
std::vector<NecPoint> ReadNecOutput(const std::string& output, std::string_view deck = {});

// Why an output of nec2c gives no figures. Every reader of it keeps one
// rule: a figure that is missing (the output cut short, or not nec2c's) or
// that is not a finite number (nec2c prints NAN or INF where its solution
// broke down) makes the whole output a fault, never a number. So does a
// figure no antenna of these decks can have, which only a broken solution
// gives: a feed resistance that is not positive (it leaves the SWR without
// a value), an impedance beyond a megohm, a gain above 100 dBi.
enum class NecOutputFault { None, Incomplete, NotFinite, Impossible };

// NotFinite where one of `figures` is not a finite number, else None.
NecOutputFault NecFiguresFault(std::initializer_list<double> figures);

// The feed point's figures at one frequency, and the gain of one
// direction: NotFinite, Impossible or None.
NecOutputFault NecFeedFault(double frequencyMhz, double resistance, double reactance);
NecOutputFault NecGainFault(double thetaDeg, double phiDeg, double totalDbi);

// A fault's reason as the one line that reports it ends:
// "(Ausgabe unvollständig)", "(Werte nicht endlich)",
// "(Werte unmöglich)".
std::string NecOutputFaultReason(NecOutputFault fault);

// The number after "FREQUENCY :" (or "FREQUENCY=") in a line of nec2c's
// output; NaN where there is none.
double ReadNecFrequency(std::string_view line);

// The points of a run of `deck` by the rule: as many as the deck's FR cards
// ask for (at least one), each with its frequency, impedance and both
// gains, all finite; else no points and the fault.
struct NecSweep {
  std::vector<NecPoint> points;
  NecOutputFault fault = NecOutputFault::None;
};
NecSweep ReadNecSweep(const std::string& output, std::string_view deck);

// Reads whitespace-separated numbers of a line of nec2c's output into
// `values`, the first `wholeCount` of them as whole numbers, with
// from_chars (a decimal point in every locale): false as soon as one is
// missing.
bool ReadNecNumbers(std::string_view text, std::initializer_list<double*> values, int wholeCount);

// The thickest element the deck models well: NEC-2's thin-wire kernel needs
// each segment to be at least 8 radii long and at most a twentieth of the
// wavelength.
double NecLargestElementDiameterMm(const YagiData& data);

// Nothing where elements of `elementDiameterMm` are thin enough for the
// deck's segmentation; else the German hint naming the largest diameter
// allowed ("NEC-2 erlaubt hier höchstens 10.2 mm"), without "antcalc: " and
// without the value refused.
std::optional<std::string> NecThinWireProblem(const YagiData& data, double elementDiameterMm);

// The standing wave ratio on a line of `ohms` (real) impedance.
double StandingWaveRatio(double resistance, double reactance, double ohms = 50);

}  // namespace antcalc
