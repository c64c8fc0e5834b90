#include "cli/command_options.h"

#include <getopt.h>

#include <cmath>
#include <optional>

#include "cli/message_text.h"
#include "cli/output_names.h"
#include "parabola/dish_gores.h"
#include "print/yagi_plot_sheet.h"
#include "text/number_text.h"

namespace antcalc {

namespace {

enum Code : int {
  kHelp = 'h',
  kCsv = 256,
  kJson,
  kPng,
  kSvg,
  kTemplate,
  kPaper,
  kNec,
  kElementDiameter,
  kSimulate,
  kNecTimeout,
  kPlot,
  kSweepCsv,
  kPatternCsv,
  kCutList,
  kBoomOverhang,
  kBoomTemplate,
  kTune,
  kBoomDiameter,
  kBoomMount,
  kGores,
  kHoleDiameter,
  kFeedExponent,
  kFeedDiameter,
  kSurfaceRms,
};

// Every option of both subcommands, so that one of the other subcommand is
// named as such rather than as unknown.
struct KnownOption {
  const char* name;
  bool takesValue;
  int code;
  bool dish, yagi;
};

constexpr KnownOption kOptions[] = {
    {"help", false, kHelp, true, true},
    {"csv", false, kCsv, true, true},
    {"json", false, kJson, true, true},
    {"png", true, kPng, true, true},
    {"svg", true, kSvg, true, true},
    {"template", true, kTemplate, true, false},
    {"paper", true, kPaper, true, true},
    {"nec", true, kNec, false, true},
    {"element-diameter", true, kElementDiameter, false, true},
    {"simulate", false, kSimulate, false, true},
    {"nec-timeout", true, kNecTimeout, false, true},
    {"plot", true, kPlot, false, true},
    {"sweep-csv", true, kSweepCsv, false, true},
    {"pattern-csv", true, kPatternCsv, false, true},
    {"cut-list", false, kCutList, false, true},
    {"boom-overhang", true, kBoomOverhang, false, true},
    {"boom-template", true, kBoomTemplate, false, true},
    {"tune", false, kTune, false, true},
    {"boom-diameter", true, kBoomDiameter, false, true},
    {"boom-mount", true, kBoomMount, false, true},
    {"gores", true, kGores, true, false},
    {"hole-diameter", true, kHoleDiameter, true, false},
    {"feed-exponent", true, kFeedExponent, true, false},
    {"feed-diameter", true, kFeedDiameter, true, false},
    {"surface-rms", true, kSurfaceRms, true, false},
};

const KnownOption* KnownOptionOf(int code) {
  for (const KnownOption& known : kOptions)
    if (known.code == code) return &known;
  return nullptr;
}

std::string Dashed(const KnownOption& known) {
  return known.code == kHelp ? "--help" : std::string("--") + known.name;
}

bool Belongs(const KnownOption& known, Subcommand subcommand) {
  return subcommand == Subcommand::Dish ? known.dish : known.yagi;
}

std::string HelpHint(Subcommand subcommand) {
  return " – antcalc " + std::string(NameOf(subcommand)) + " --help zeigt die Optionen";
}

// A negative number ("-1", "-.5") is a value, never an option. getopt would
// read it as short options, so it is handed to getopt with a mark in front
// and the mark taken off where it comes back, as a value or an option's
// argument.
constexpr char kMark = '\x01';

bool LooksNegative(const std::string& arg) {
  return arg.size() >= 2 && arg[0] == '-' &&
         (std::isdigit(static_cast<unsigned char>(arg[1])) || arg[1] == '.');
}

// The marked words, by where getopt's copy holds them.
std::vector<const char*> marked;

std::string Unmarked(const char* text) {
  for (const char* word : marked)
    if (word == text) return std::string(text + 1);
  return text;
}

// The narrowest feed pattern taken, cos^1000: a beam 4 degrees wide.
constexpr double kMostFeedExponent = 1000;

// Takes one option's value; false with the line where it is refused.
bool TakeOption(const KnownOption& known, const std::string& value, CommandOptions& options) {
  const auto path = [&](std::string& into) {
    if (value.empty()) {
      PrintErrorLine(Dashed(known) + " braucht einen Dateinamen, keinen leeren");
      return false;
    }
    into = value;
    return true;
  };
  switch (known.code) {
    case kCsv:
      options.csv = true;
      return true;
    case kJson:
      options.json = true;
      return true;
    case kSimulate:
      options.simulate = true;
      return true;
    case kTune:
      options.tune = true;
      return true;
    case kBoomDiameter: {
      const std::optional<double> mm = ParseReal(value);
      if (mm && std::isfinite(*mm) && *mm > 0) {
        options.boomDiameterMm = *mm;
        options.boomDiameterText = value;
        return true;
      }
      PrintErrorLine("--boom-diameter braucht Millimeter wie 25, nicht „", value, "“");
      return false;
    }
    case kFeedExponent: {
      const std::optional<double> n = ParseReal(value);
      if (n && *n > 0 && *n <= kMostFeedExponent) {
        options.feedExponent = *n;
        return true;
      }
      if (n && *n > kMostFeedExponent)
        PrintErrorLine("--feed-exponent ", value, ": höchstens 1000 (schon eine Keule von 4 Grad)");
      else
        PrintErrorLine("--feed-exponent braucht ein n über 0 wie 2, nicht „", value, "“");
      return false;
    }
    case kFeedDiameter: {
      const std::optional<double> mm = ParseReal(value);
      if (mm && std::isfinite(*mm) && *mm > 0) {
        options.feedDiameterMm = *mm;
        options.feedDiameterText = value;
        return true;
      }
      PrintErrorLine("--feed-diameter braucht Millimeter wie 120, nicht „", value, "“");
      return false;
    }
    case kSurfaceRms: {
      const std::optional<double> mm = ParseReal(value);
      if (mm && std::isfinite(*mm) && *mm >= 0) {
        options.surfaceRmsMm = *mm;
        options.surfaceRmsText = value;
        return true;
      }
      PrintErrorLine("--surface-rms braucht Millimeter ab 0 wie 1.5, nicht „", value, "“");
      return false;
    }
    case kBoomMount:
      if (const std::optional<BoomMount> mount = BoomMountNamed(value)) {
        options.boomMount = *mount;
        options.boomMountGiven = true;
        return true;
      }
      PrintErrorLine("--boom-mount „", value,
                     "“? through-bonded|through-insulated|insulated-above");
      return false;
    case kPng:
      return path(options.png);
    case kSvg:
      return path(options.svg);
    case kTemplate:
      return path(options.templateFile);
    case kNec:
      return path(options.nec);
    case kSweepCsv:
      return path(options.sweepCsv);
    case kPatternCsv:
      return path(options.patternCsv);
    case kPlot:
      // "-": the sheet on the terminal instead of a file.
      if (value == "-") {
        options.plotOnTerminal = true;
        return true;
      }
      return path(options.plot);
    case kCutList:
      options.cutList = true;
      return true;
    case kBoomTemplate:
      return path(options.boomTemplate);
    case kBoomOverhang: {
      // Up to 10 m: more is no boom's end but a typing error.
      const std::optional<double> mm = ParseReal(value);
      if (mm && *mm >= 0 && *mm <= 10000) {
        options.boomOverhangMm = *mm;
        return true;
      }
      PrintErrorLine("--boom-overhang braucht Millimeter von 0 bis 10000, nicht „", value, "“");
      return false;
    }
    case kPaper:
      if (value == "a4" || value == "letter") {
        options.letterPaper = value == "letter";
        return true;
      }
      PrintErrorLine("--paper nimmt a4 oder letter, nicht „", value, "“");
      return false;
    case kElementDiameter: {
      const std::optional<double> mm = ParseReal(value);
      if (mm && std::isfinite(*mm) && *mm > 0) {
        options.elementDiameterMm = *mm;
        options.elementDiameterText = value;
        return true;
      }
      PrintErrorLine("--element-diameter braucht Millimeter wie 10.5, nicht „", value, "“");
      return false;
    }
    case kNecTimeout: {
      constexpr long kMostSeconds = 86400;
      const std::optional<long> seconds = ParseInteger(value);
      if (seconds && *seconds >= 1 && *seconds <= kMostSeconds) {
        options.necTimeoutSeconds = static_cast<int>(*seconds);
        return true;
      }
      PrintErrorLine("--nec-timeout braucht Sekunden von 1 bis 86400, nicht „", value, "“");
      return false;
    }
    case kGores: {
      const std::optional<long> count = ParseInteger(value);
      if (count && *count >= kFewestGores && *count <= kMostGores) {
        options.gores = static_cast<int>(*count);
        return true;
      }
      PrintErrorLine("--gores braucht eine Anzahl Segmente von 3 bis 72, nicht „", value, "“");
      return false;
    }
    case kHoleDiameter: {
      // Whether it is smaller than the dish is known once the diameter is.
      const std::optional<double> mm = ParseReal(value);
      if (mm && std::isfinite(*mm) && *mm >= 0) {
        options.holeDiameterMm = *mm;
        options.holeGiven = true;
        return true;
      }
      PrintErrorLine("--hole-diameter braucht Millimeter wie 60, nicht „", value, "“");
      return false;
    }
    default:
      return false;
  }
}

// The line for what getopt did not take: `code` is ':' for a missing value
// and '?' otherwise; `arg` the argument it stopped at.
void RefuseOption(Subcommand subcommand, int code, const std::string& arg) {
  const KnownOption* known = KnownOptionOf(optopt);
  // A long option's name as typed, without its value.
  const std::string name = arg.rfind("--", 0) == 0 ? arg.substr(2, arg.find('=') - 2) : "";
  std::vector<const KnownOption*> starting;  // this subcommand's options the name begins
  const KnownOption* other = nullptr;        // the other subcommand's option of that name
  for (const KnownOption& candidate : kOptions) {
    if (Belongs(candidate, subcommand) && std::string_view(candidate.name).rfind(name, 0) == 0)
      starting.push_back(&candidate);
    if (!Belongs(candidate, subcommand) && candidate.name == name) other = &candidate;
  }
  if (code == ':' && known != nullptr) {
    PrintErrorLine(Dashed(*known) + " braucht einen Wert (antcalc " +
                   std::string(NameOf(subcommand)) + " --help)");
  } else if (known != nullptr && !known->takesValue && arg.find('=') != std::string::npos) {
    PrintErrorLine(Dashed(*known) + " nimmt keinen Wert: „", arg, "“");
  } else if (other != nullptr) {
    PrintErrorLine(Dashed(*other) + " gehört zu antcalc " +
                   std::string(subcommand == Subcommand::Dish ? "yagi" : "dish") +
                   ", nicht zu antcalc " + std::string(NameOf(subcommand)));
  } else if (!name.empty() && starting.size() > 1) {
    std::string names;
    for (const KnownOption* candidate : starting) names += " " + Dashed(*candidate);
    PrintErrorLine("mehrdeutige Option „", arg, "“:" + names);
  } else if (arg.rfind("--", 0) == 0 || optopt == 0) {
    PrintErrorLine("unbekannte Option „", arg, "“" + HelpHint(subcommand));
  } else {
    PrintErrorLine("unbekannte Option „", std::string("-") + static_cast<char>(optopt),
                   "“" + HelpHint(subcommand));
  }
}

// The files the options ask for.
std::vector<NamedOutput> OutputsOf(const CommandOptions& o) {
  std::vector<NamedOutput> outputs;
  const std::pair<std::string_view, const std::string*> named[] = {
      {"--png", &o.png},
      {"--svg", &o.svg},
      {"--template", &o.templateFile},
      {"--nec", &o.nec},
      {"--plot", &o.plot},
      {"--sweep-csv", &o.sweepCsv},
      {"--pattern-csv", &o.patternCsv},
      {"--boom-template", &o.boomTemplate},
  };
  for (const auto& [option, path] : named)
    if (!path->empty()) outputs.push_back({option, *path});
  if (o.plotOnTerminal) outputs.push_back({"--plot", "-"});
  return outputs;
}

bool CheckTogether(Subcommand subcommand, SubcommandRequest& request) {
  const CommandOptions& o = request.options;
  if (o.csv && o.json) {
    PrintErrorLine("--csv und --json schließen einander aus");
    return false;
  }
  if (o.simulate && (o.csv || o.json)) {
    PrintErrorLine("--simulate schreibt Text, nicht --csv oder --json");
    return false;
  }
  // CSV is one table: with --tune the cut list of the tuned lengths.
  if (o.tune && o.csv && !o.cutList) {
    PrintErrorLine("--tune mit --csv braucht --cut-list: CSV hält nur die Zuschnittliste");
    return false;
  }
  if (!o.tune && (o.boomDiameterMm > 0 || o.boomMountGiven)) {
    PrintErrorLine(std::string(o.boomDiameterMm > 0 ? "--boom-diameter" : "--boom-mount") +
                   " gilt nur mit --tune");
    return false;
  }
  if (o.boomMountGiven && o.boomMount != BoomMount::InsulatedAbove && !(o.boomDiameterMm > 0)) {
    PrintErrorLine("--boom-mount durch den Boom braucht --boom-diameter");
    return false;
  }
  if (o.holeGiven && o.gores == 0) {
    PrintErrorLine("--hole-diameter gilt nur mit --gores");
    return false;
  }
  // CSV is one table, the depths': the segments' rows go to text, JSON or
  // the template.
  if (o.gores > 0 && o.csv && o.templateFile.empty()) {
    PrintErrorLine("--gores mit --csv braucht --template: CSV hält nur die Tiefentabelle");
    return false;
  }
  const std::size_t wanted = subcommand == Subcommand::Dish ? 3 : 2;
  if (request.values.size() < wanted) {
    PrintErrorLine("Aufruf: " + SynopsisOf(subcommand));
    return false;
  }
  if (request.values.size() > wanted) {
    PrintErrorLine("ein Wert zu viel: „", request.values[wanted],
                   "“ – antcalc " + std::string(NameOf(subcommand)) + " --help zeigt den Aufruf");
    return false;
  }
  return CheckOutputNames(OutputsOf(o));
}

}  // namespace

bool CheckDishOptions(const CommandOptions& options, double diameter) {
  const double diameterMm = diameter * 1000;
  if (options.feedDiameterMm && !(*options.feedDiameterMm < diameterMm)) {
    PrintErrorLine("--feed-diameter ", options.feedDiameterText,
                   " mm: nicht kleiner als der Spiegel (" + FormatShortest(diameterMm) + " mm)");
    return false;
  }
  if (options.surfaceRmsMm && !(*options.surfaceRmsMm < diameterMm)) {
    PrintErrorLine("--surface-rms ", options.surfaceRmsText,
                   " mm: nicht kleiner als der Spiegel (" + FormatShortest(diameterMm) + " mm)");
    return false;
  }
  if (options.holeDiameterMm >= diameterMm) {
    PrintErrorLine("--hole-diameter ", FormatShortest(options.holeDiameterMm),
                   " mm: nicht kleiner als der Spiegel (" + FormatShortest(diameterMm) + " mm)");
    return false;
  }
  return true;
}

SubcommandRequest ReadSubcommand(Subcommand subcommand, const std::vector<std::string>& args) {
  SubcommandRequest request;
  // getopt's own copy: the program's name first, negative numbers marked.
  std::vector<std::string> words{"antcalc"};
  for (const std::string& arg : args) words.push_back(LooksNegative(arg) ? kMark + arg : arg);
  std::vector<char*> argv;
  marked.clear();
  for (std::string& word : words) {
    argv.push_back(word.data());
    if (word[0] == kMark) marked.push_back(word.data());
  }
  argv.push_back(nullptr);
  // This subcommand's options alone, so that an abbreviation is read within
  // them ("--t" is --template for dish).
  std::vector<option> table;
  for (const KnownOption& known : kOptions)
    if (Belongs(known, subcommand))
      table.push_back(
          {known.name, known.takesValue ? required_argument : no_argument, nullptr, known.code});
  table.push_back({nullptr, 0, nullptr, 0});

  opterr = 0;  // the messages are the program's own
  optind = 0;  // a full start, should getopt have run before
  const int argc = static_cast<int>(words.size());
  for (;;) {
    const int before = optind;
    // "-": every value comes back in its turn (code 1), so that options
    // after the numbers are read even where POSIXLY_CORRECT is set.
    const int code = getopt_long(argc, argv.data(), "-:h", table.data(), nullptr);
    if (code == -1) break;
    if (code == 1) {
      request.values.push_back(Unmarked(optarg));
      continue;
    }
    // --plot as the last word, without a value: the sheet on the terminal.
    if (code == ':' && optopt == kPlot) {
      request.options.plotOnTerminal = true;
      continue;
    }
    if (code == ':' || code == '?') {
      // The argument getopt stopped at: the one it stepped over, or for a
      // short option inside a group the one it still stands on.
      const int at = optind > before && optind - 1 < argc ? optind - 1 : std::max(before, 1);
      RefuseOption(subcommand, code, Unmarked(argv[static_cast<std::size_t>(at)]));
      return request;
    }
    const KnownOption* known = KnownOptionOf(code);
    if (known == nullptr) return request;
    if (code == kHelp) {
      request.outcome = SubcommandRequest::Outcome::Help;
      return request;
    }
    if (!TakeOption(*known, optarg != nullptr ? Unmarked(optarg) : std::string(), request.options))
      return request;
  }
  for (int i = optind; i < argc; ++i)
    request.values.push_back(Unmarked(argv[static_cast<std::size_t>(i)]));
  if (!CheckTogether(subcommand, request)) return request;
  request.outcome = SubcommandRequest::Outcome::Run;
  return request;
}

}  // namespace antcalc
