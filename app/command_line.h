// What the command line asks for: the interactive program (no arguments),
// the help or the version, or a usage error.
#pragma once

#include <string>

namespace antcalc {

struct CommandLine {
  enum class Action { Interactive, Help, Version, Usage };
  Action action = Action::Interactive;
  std::string wrong;  // the argument that was not understood, for Usage
};

CommandLine ParseCommandLine(int argc, const char* const* argv);

// The texts, in UTF-8, each ending with a line end.
std::string HelpText();
std::string VersionText();
std::string UsageText(const std::string& wrong);

}  // namespace antcalc
