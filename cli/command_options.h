// The options and values of a subcommand, read with getopt_long: "--opt
// value" and "--opt=value", options before, between and after the numbers,
// "--" ends the options. Every option and its value is checked here, before
// anything is computed or written; a refusal is one line on standard error.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/usage_text.h"
#include "yagi/yagi_tuning_math.h"

namespace antcalc {

struct CommandOptions {
  bool csv = false;
  bool json = false;
  std::string png, svg, nec, templateFile;
  bool letterPaper = false;         // --paper letter; A4 otherwise
  double elementDiameterMm = 0;     // 0: the default, a two-hundredth of the wavelength
  std::string elementDiameterText;  // as typed
  bool simulate = false;
  std::string plot, sweepCsv, patternCsv;  // the NEC-2 curves' files
  bool plotOnTerminal = false;             // --plot - (or --plot last, without a value)
  int necTimeoutSeconds = 60;
  bool cutList = false;
  double boomOverhangMm = 30;  // the boom beyond the reflector and the last director
  std::string boomTemplate;
  bool tune = false;
  double boomDiameterMm = 0;  // 0: none given
  std::string boomDiameterText;
  BoomMount boomMount = BoomMount::InsulatedAbove;
  bool boomMountGiven = false;
  int gores = 0;              // flat segments of the dish's surface; 0: none asked for
  double holeDiameterMm = 0;  // the dish's centre hole, cut from the segments' tips
  bool holeGiven = false;
  // The dish's feed (the exponent n of its cos^n pattern, its diameter) and
  // the surface's rms error; none where not given.
  std::optional<double> feedExponent, feedDiameterMm, surfaceRmsMm;
  std::string feedDiameterText, surfaceRmsText;  // as typed
};

struct SubcommandRequest {
  enum class Outcome { Run, Help, Refused };
  Outcome outcome = Outcome::Refused;
  CommandOptions options;
  std::vector<std::string> values;  // the numbers, as typed, in order
};

// Reads a subcommand's arguments, those after its name.
SubcommandRequest ReadSubcommand(Subcommand subcommand, const std::vector<std::string>& args);

// The dish's options that depend on its diameter (m): a feed, a surface
// error and a centre hole smaller than the dish. False, with the line, where not.
bool CheckDishOptions(const CommandOptions& options, double diameter);

// The status of a subcommand whose value or option was refused.
inline constexpr int kStatusRefused = 2;

}  // namespace antcalc
