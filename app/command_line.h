// What the command line asks for: the interactive program (no arguments),
// the help or the version, or a usage error.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace antcalc {

struct CommandLine {
  enum class Action { Interactive, Help, Version, Usage, Dish, Yagi };
  Action action = Action::Interactive;
  std::string wrong;                        // the argument that was not understood, for Usage
  std::vector<std::string_view> arguments;  // of a subcommand, after its name
};

CommandLine ParseCommandLine(int argc, const char* const* argv);

// The texts, in UTF-8, each ending with a line end.
std::string HelpText();
std::string VersionText();
std::string UsageText(const std::string& wrong);

}  // namespace antcalc
