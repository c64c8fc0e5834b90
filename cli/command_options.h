// The options and values of a subcommand, read with getopt_long: "--opt
// value" and "--opt=value", options before, between and after the numbers,
// "--" ends the options. Every option and its value is checked here, before
// anything is computed or written; a refusal is one line on standard error.
// The options themselves, each with its parser, range and message, stand in
// one table (option_table); their records are subcommand_options.h.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/output_names.h"
#include "cli/subcommand_options.h"
#include "cli/usage_text.h"

namespace antcalc {

enum class RequestOutcome { Run, Help, Refused };

struct DishRequest {
  RequestOutcome outcome = RequestOutcome::Refused;
  DishOptions options;
  std::vector<std::string> values;  // the numbers, as typed, in order
};

struct YagiRequest {
  RequestOutcome outcome = RequestOutcome::Refused;
  YagiOptions options;
  std::vector<std::string> values;
};

// Read the arguments after the subcommand's name.
DishRequest ReadDishArguments(const std::vector<std::string>& args);
YagiRequest ReadYagiArguments(const std::vector<std::string>& args);

// The files a run's options ask for, in the order their paths are checked
// before anything is written (CheckOutputPaths): the template, or the deck,
// first. The Yagi's terminal of --plot - comes last as "-", a name and no
// path. The names' check takes them in an order of its own.
std::vector<NamedOutput> OutputsOf(const DishOptions& options);
std::vector<NamedOutput> OutputsOf(const YagiOptions& options);

// The dish's options that depend on its diameter (m): a feed, a surface
// error and a centre hole smaller than the dish. False, with the line, where not.
bool CheckDishOptions(const DishOptions& options, double diameter);

// The status of a subcommand whose value or option was refused.
inline constexpr int kStatusRefused = 2;

}  // namespace antcalc
