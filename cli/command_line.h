// What the command line asks for: the interactive program (no arguments),
// the help or the version, a subcommand, or a usage error.
#pragma once

#include <string>
#include <vector>

namespace antcalc {

struct CommandLine {
  enum class Action { Interactive, Help, Version, Usage, Dish, Yagi };
  Action action = Action::Interactive;
  std::string wrong;                   // the argument that was not understood, for Usage
  std::vector<std::string> arguments;  // of a subcommand, after its name
};

CommandLine ParseCommandLine(int argc, char** argv);

}  // namespace antcalc
