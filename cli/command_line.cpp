#include "cli/command_line.h"

#include <getopt.h>

#include <string_view>

namespace antcalc {

CommandLine ParseCommandLine(int argc, char** argv) {
  using Action = CommandLine::Action;
  if (argc <= 1) return {};
  const std::string_view first = argv[1];
  if (first == "dish" || first == "yagi")
    return {first == "dish" ? Action::Dish : Action::Yagi, "",
            std::vector<std::string>(argv + 2, argv + argc)};
  // The program's own options stand alone: --help or --version, nothing
  // after them. "+" stops getopt at the first argument that is no option.
  static const option kOptions[] = {{"help", no_argument, nullptr, 'h'},
                                    {"version", no_argument, nullptr, 'V'},
                                    {nullptr, 0, nullptr, 0}};
  opterr = 0;
  optind = 0;
  const int code = getopt_long(argc, argv, "+:hV", kOptions, nullptr);
  const bool alone = optind == argc && getopt_long(argc, argv, "+:hV", kOptions, nullptr) == -1;
  if (alone && code == 'h') return {Action::Help, ""};
  if (alone && code == 'V') return {Action::Version, ""};
  // The first argument not understood: the one getopt stopped at, or for a
  // good option the one after it.
  const bool understood = code == 'h' || code == 'V';
  const int wrong = understood ? 2 : (code == -1 ? optind : 1);
  return {Action::Usage, argv[wrong < argc ? wrong : argc - 1]};
}

}  // namespace antcalc
