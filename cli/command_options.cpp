#include "cli/command_options.h"

#include <getopt.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <optional>
#include <string_view>

#include "cli/message_text.h"
#include "cli/output_names.h"
#include "parabola/dish_gores.h"
#include "text/number_text.h"

namespace antcalc {

namespace {

// How an option's value is read.
enum class ValueKind {
  None,     // a switch: --csv
  Path,     // a file's name, never empty
  Real,     // a finite decimal number within the row's range
  Integer,  // a whole number within the row's range
  Word,     // one of the words the row knows
};

// The numbers a Real or Integer option takes: above `least` (or from it,
// where `leastTaken`) up to and with `most`.
struct NumberRange {
  double least = 0;
  bool leastTaken = true;
  double most = INFINITY;
};

// A line of refusal: the text before and after the value as typed.
struct RefusalLine {
  const char* before = nullptr;
  const char* after = "“";
};

// An option's value once taken: the number of a numeric option, and the
// text as typed.
struct Given {
  double number = 0;
  std::string text;
};

// One option. It belongs to the subcommands whose record it writes into:
// `intoShared` for both, else `intoDish` or `intoYagi`.
struct OptionRow {
  const char* name;
  ValueKind kind = ValueKind::None;
  NumberRange range;
  bool (*knows)(const std::string& word) = nullptr;  // Word: the words taken
  RefusalLine refusal;     // a value not taken; a Path's line is made of its name
  RefusalLine aboveRange;  // where `before` is given: a number above the range
  // Where given: the value taken when the option ends the arguments without one.
  const char* withoutValue = nullptr;
  void (*intoShared)(SharedOptions&, const Given&) = nullptr;
  void (*intoDish)(DishOptions&, const Given&) = nullptr;
  void (*intoYagi)(YagiOptions&, const Given&) = nullptr;
};

// The narrowest feed pattern taken, cos^1000: a beam 4 degrees wide.
constexpr double kMostFeedExponent = 1000;
// An --nec-timeout of a day at most.
constexpr double kMostNecSeconds = 86400;
// Up to 10 m: more is no boom's end but a typing error.
constexpr double kMostBoomOverhangMm = 10000;
// A builder's tolerance of 2 cm at most: more is no antenna built to a plan.
constexpr double kMostToleranceMm = 20;

// Every option of both subcommands, so that one of the other subcommand is
// named as such rather than as unknown. The order is that of the names in
// the line for an ambiguous abbreviation.
constexpr OptionRow kOptionRows[] = {
    // Read by the loop itself; belongs to both. First, as CodeOf counts on.
    {.name = "help", .intoShared = [](SharedOptions&, const Given&) {}},
    {.name = "csv", .intoShared = [](SharedOptions& o, const Given&) { o.csv = true; }},
    {.name = "json", .intoShared = [](SharedOptions& o, const Given&) { o.json = true; }},
    {.name = "png",
     .kind = ValueKind::Path,
     .intoShared = [](SharedOptions& o, const Given& v) { o.png = v.text; }},
    {.name = "svg",
     .kind = ValueKind::Path,
     .intoShared = [](SharedOptions& o, const Given& v) { o.svg = v.text; }},
    {.name = "template",
     .kind = ValueKind::Path,
     .intoDish = [](DishOptions& o, const Given& v) { o.templateFile = v.text; }},
    {.name = "paper",
     .kind = ValueKind::Word,
     .knows = [](const std::string& w) { return w == "a4" || w == "letter"; },
     .refusal = {"--paper nimmt a4 oder letter, nicht „"},
     .intoShared = [](SharedOptions& o, const Given& v) { o.letterPaper = v.text == "letter"; }},
    {.name = "nec",
     .kind = ValueKind::Path,
     .intoYagi = [](YagiOptions& o, const Given& v) { o.nec = v.text; }},
    {.name = "element-diameter",
     .kind = ValueKind::Real,
     .range = {0, false},
     .refusal = {"--element-diameter braucht Millimeter wie 10.5, nicht „"},
     .intoYagi =
         [](YagiOptions& o, const Given& v) {
           o.elementDiameterMm = v.number;
           o.elementDiameterText = v.text;
         }},
    {.name = "simulate", .intoYagi = [](YagiOptions& o, const Given&) { o.simulate = true; }},
    {.name = "g-over-t", .intoYagi = [](YagiOptions& o, const Given&) { o.gOverT = true; }},
    {.name = "nec-timeout",
     .kind = ValueKind::Integer,
     .range = {1, true, kMostNecSeconds},
     .refusal = {"--nec-timeout braucht Sekunden von 1 bis 86400, nicht „"},
     .intoYagi = [](YagiOptions& o,
                    const Given& v) { o.necTimeoutSeconds = static_cast<int>(v.number); }},
    // "-", or no value at the end: the sheet on the terminal instead of a file.
    {.name = "plot",
     .kind = ValueKind::Path,
     .withoutValue = "-",
     .intoYagi =
         [](YagiOptions& o, const Given& v) {
           if (v.text == "-")
             o.plotOnTerminal = true;
           else
             o.plot = v.text;
         }},
    {.name = "sweep-csv",
     .kind = ValueKind::Path,
     .intoYagi = [](YagiOptions& o, const Given& v) { o.sweepCsv = v.text; }},
    {.name = "pattern-csv",
     .kind = ValueKind::Path,
     .intoYagi = [](YagiOptions& o, const Given& v) { o.patternCsv = v.text; }},
    {.name = "cut-list", .intoYagi = [](YagiOptions& o, const Given&) { o.cutList = true; }},
    {.name = "boom-overhang",
     .kind = ValueKind::Real,
     .range = {0, true, kMostBoomOverhangMm},
     .refusal = {"--boom-overhang braucht Millimeter von 0 bis 10000, nicht „"},
     .intoYagi = [](YagiOptions& o, const Given& v) { o.boomOverhangMm = v.number; }},
    {.name = "boom-template",
     .kind = ValueKind::Path,
     .intoYagi = [](YagiOptions& o, const Given& v) { o.boomTemplate = v.text; }},
    {.name = "tune", .intoYagi = [](YagiOptions& o, const Given&) { o.tune = true; }},
    {.name = "optimize", .intoYagi = [](YagiOptions& o, const Given&) { o.optimize = true; }},
    {.name = "optimise", .intoYagi = [](YagiOptions& o, const Given&) { o.optimize = true; }},
    {.name = "band",
     .kind = ValueKind::Word,
     .knows = [](const std::string& w) { return BandNamed(w).has_value(); },
     .refusal = {"--band braucht MHz von bis wie 144-146, nicht „"},
     .intoYagi =
         [](YagiOptions& o, const Given& v) {
           const std::optional<MhzBand> band = BandNamed(v.text);
           o.bandLowMhz = band->lowMhz;
           o.bandHighMhz = band->highMhz;
           o.bandText = v.text;
         }},
    {.name = "boom-length",
     .kind = ValueKind::Real,
     .range = {0, false},
     .refusal = {"--boom-length braucht Meter wie 2.5, nicht „"},
     .intoYagi =
         [](YagiOptions& o, const Given& v) {
           o.boomLengthM = v.number;
           o.boomLengthText = v.text;
         }},
    {.name = "tolerance",
     .kind = ValueKind::Real,
     .range = {0, true, kMostToleranceMm},
     .refusal = {"--tolerance braucht Millimeter von 0 bis 20, nicht „"},
     .intoYagi = [](YagiOptions& o, const Given& v) { o.toleranceMm = v.number; }},
    {.name = "boom-diameter",
     .kind = ValueKind::Real,
     .range = {0, false},
     .refusal = {"--boom-diameter braucht Millimeter wie 25, nicht „"},
     .intoYagi =
         [](YagiOptions& o, const Given& v) {
           o.boomDiameterMm = v.number;
           o.boomDiameterText = v.text;
         }},
    {.name = "boom-mount",
     .kind = ValueKind::Word,
     .knows = [](const std::string& w) { return BoomMountNamed(w).has_value(); },
     .refusal = {"--boom-mount „", "“? through-bonded|through-insulated|insulated-above"},
     .intoYagi = [](YagiOptions& o, const Given& v) { o.boomMount = BoomMountNamed(v.text); }},
    {.name = "gores",
     .kind = ValueKind::Integer,
     .range = {kFewestGores, true, kMostGores},
     .refusal = {"--gores braucht eine Anzahl Segmente von 3 bis 72, nicht „"},
     .intoDish = [](DishOptions& o, const Given& v) { o.gores = static_cast<int>(v.number); }},
    // Whether it is smaller than the dish is known once the diameter is.
    {.name = "hole-diameter",
     .kind = ValueKind::Real,
     .refusal = {"--hole-diameter braucht Millimeter wie 60, nicht „"},
     .intoDish = [](DishOptions& o, const Given& v) { o.holeDiameterMm = v.number; }},
    {.name = "feed-exponent",
     .kind = ValueKind::Real,
     .range = {0, false, kMostFeedExponent},
     .refusal = {"--feed-exponent braucht ein n über 0 wie 2, nicht „"},
     .aboveRange = {"--feed-exponent ", ": höchstens 1000 (schon eine Keule von 4 Grad)"},
     .intoDish = [](DishOptions& o, const Given& v) { o.feedExponent = v.number; }},
    {.name = "feed-diameter",
     .kind = ValueKind::Real,
     .range = {0, false},
     .refusal = {"--feed-diameter braucht Millimeter wie 120, nicht „"},
     .intoDish =
         [](DishOptions& o, const Given& v) {
           o.feedDiameterMm = v.number;
           o.feedDiameterText = v.text;
         }},
    {.name = "surface-rms",
     .kind = ValueKind::Real,
     .refusal = {"--surface-rms braucht Millimeter ab 0 wie 1.5, nicht „"},
     .intoDish =
         [](DishOptions& o, const Given& v) {
           o.surfaceRmsMm = v.number;
           o.surfaceRmsText = v.text;
         }},
};

constexpr int kHelpCode = 'h';
constexpr int kFirstRowCode = 256;

// The code getopt returns for a row: 'h' for help, as its short option, else
// one past the characters by the row's place.
int CodeOf(const OptionRow& row) {
  const auto index = static_cast<int>(&row - kOptionRows);
  return index == 0 ? kHelpCode : kFirstRowCode + index;
}

const OptionRow* RowOf(int code) {
  if (code == kHelpCode) return &kOptionRows[0];
  const int index = code - kFirstRowCode;
  if (index <= 0 || index >= static_cast<int>(std::size(kOptionRows))) return nullptr;
  return &kOptionRows[index];
}

std::string Dashed(const OptionRow& row) {
  return std::string("--") + row.name;
}

bool Belongs(const OptionRow& row, Subcommand subcommand) {
  return row.intoShared != nullptr ||
         (subcommand == Subcommand::Dish ? row.intoDish != nullptr : row.intoYagi != nullptr);
}

void Store(const OptionRow& row, const Given& given, DishOptions& options) {
  if (row.intoShared != nullptr)
    row.intoShared(options, given);
  else
    row.intoDish(options, given);
}

void Store(const OptionRow& row, const Given& given, YagiOptions& options) {
  if (row.intoShared != nullptr)
    row.intoShared(options, given);
  else
    row.intoYagi(options, given);
}

bool Within(double number, const NumberRange& range) {
  return std::isfinite(number) &&
         (range.leastTaken ? number >= range.least : number > range.least) && number <= range.most;
}

// The row's value read by its parser and checked against its range; none,
// with the row's line, where refused.
std::optional<Given> Take(const OptionRow& row, const std::string& value) {
  switch (row.kind) {
    case ValueKind::None:
      return Given{};
    case ValueKind::Path:
      if (!value.empty()) return Given{0, value};
      PrintErrorLine(Dashed(row) + " braucht einen Dateinamen, keinen leeren");
      return std::nullopt;
    case ValueKind::Word:
      if (row.knows(value)) return Given{0, value};
      break;
    case ValueKind::Real:
    case ValueKind::Integer: {
      std::optional<double> number = ParseReal(value);
      if (row.kind == ValueKind::Integer) {
        const std::optional<long> whole = ParseInteger(value);
        number = whole ? std::optional<double>(static_cast<double>(*whole)) : std::nullopt;
      }
      if (number && Within(*number, row.range)) return Given{*number, value};
      if (number && *number > row.range.most && row.aboveRange.before != nullptr) {
        PrintErrorLine(row.aboveRange.before, value, row.aboveRange.after);
        return std::nullopt;
      }
      break;
    }
  }
  PrintErrorLine(row.refusal.before, value, row.refusal.after);
  return std::nullopt;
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

// getopt's own copy of the arguments: the program's name first, negative
// numbers marked. A word is known as marked by where it is held, so that a
// value typed with the mark's character keeps it.
struct GetoptWords {
  std::vector<std::string> words;
  std::vector<char*> argv;
  std::vector<const char*> marked;

  explicit GetoptWords(const std::vector<std::string>& args) : words{"antcalc"} {
    for (const std::string& arg : args) words.push_back(LooksNegative(arg) ? kMark + arg : arg);
    for (std::string& word : words) {
      argv.push_back(word.data());
      if (word[0] == kMark) marked.push_back(word.data());
    }
    argv.push_back(nullptr);
  }
  int Count() const { return static_cast<int>(words.size()); }
  std::string Unmarked(const char* text) const {
    for (const char* word : marked)
      if (word == text) return std::string(text + 1);
    return text;
  }
  std::string Unmarked(int index) const { return Unmarked(argv[static_cast<std::size_t>(index)]); }
};

// The line for what getopt did not take: `code` is ':' for a missing value
// and '?' otherwise; `arg` the argument it stopped at.
void RefuseOption(Subcommand subcommand, int code, const std::string& arg) {
  const OptionRow* known = RowOf(optopt);
  // A long option's name as typed, without its value.
  const std::string name = arg.rfind("--", 0) == 0 ? arg.substr(2, arg.find('=') - 2) : "";
  std::vector<const OptionRow*> starting;  // this subcommand's options the name begins
  const OptionRow* other = nullptr;        // the other subcommand's option of that name
  for (const OptionRow& candidate : kOptionRows) {
    if (Belongs(candidate, subcommand) && std::string_view(candidate.name).rfind(name, 0) == 0)
      starting.push_back(&candidate);
    if (!Belongs(candidate, subcommand) && candidate.name == name) other = &candidate;
  }
  if (code == ':' && known != nullptr) {
    PrintErrorLine(Dashed(*known) + " braucht einen Wert (antcalc " +
                   std::string(NameOf(subcommand)) + " --help)");
  } else if (known != nullptr && known->kind == ValueKind::None &&
             arg.find('=') != std::string::npos) {
    PrintErrorLine(Dashed(*known) + " nimmt keinen Wert: „", arg, "“");
  } else if (other != nullptr) {
    PrintErrorLine(Dashed(*other) + " gehört zu antcalc " +
                   std::string(subcommand == Subcommand::Dish ? "yagi" : "dish") +
                   ", nicht zu antcalc " + std::string(NameOf(subcommand)));
  } else if (!name.empty() && starting.size() > 1) {
    std::string names;
    for (const OptionRow* candidate : starting) names += " " + Dashed(*candidate);
    PrintErrorLine("mehrdeutige Option „", arg, "“:" + names);
  } else if (arg.rfind("--", 0) == 0 || optopt == 0) {
    PrintErrorLine("unbekannte Option „", arg, "“" + HelpHint(subcommand));
  } else {
    PrintErrorLine("unbekannte Option „", std::string("-") + static_cast<char>(optopt),
                   "“" + HelpHint(subcommand));
  }
}

// Reads the options into `options` and the numbers into `values`, row by
// row of the table: Help, Run once all are taken, or Refused with the line.
template <typename Options>
RequestOutcome ReadOptions(Subcommand subcommand, const std::vector<std::string>& args,
                           Options& options, std::vector<std::string>& values) {
  GetoptWords words(args);
  // This subcommand's options alone, so that an abbreviation is read within
  // them ("--t" is --template for dish).
  std::vector<option> table;
  for (const OptionRow& row : kOptionRows)
    if (Belongs(row, subcommand))
      table.push_back({row.name, row.kind == ValueKind::None ? no_argument : required_argument,
                       nullptr, CodeOf(row)});
  table.push_back({nullptr, 0, nullptr, 0});

  opterr = 0;  // the messages are the program's own
  optind = 0;  // a full start, should getopt have run before
  const int argc = words.Count();
  for (;;) {
    const int before = optind;
    // "-": every value comes back in its turn (code 1), so that options
    // after the numbers are read even where POSIXLY_CORRECT is set.
    const int code = getopt_long(argc, words.argv.data(), "-:h", table.data(), nullptr);
    if (code == -1) break;
    if (code == 1) {
      values.push_back(words.Unmarked(optarg));
      continue;
    }
    if (code == kHelpCode) return RequestOutcome::Help;
    const OptionRow* row = RowOf(code == ':' ? optopt : code);
    std::string value = optarg != nullptr ? words.Unmarked(optarg) : std::string();
    if (code == ':' && row != nullptr && row->withoutValue != nullptr) {
      value = row->withoutValue;
    } else if (code == ':' || code == '?') {
      // The argument getopt stopped at: the one it stepped over, or for a
      // short option inside a group the one it still stands on.
      const int at = optind > before && optind - 1 < argc ? optind - 1 : std::max(before, 1);
      RefuseOption(subcommand, code, words.Unmarked(at));
      return RequestOutcome::Refused;
    }
    if (row == nullptr) return RequestOutcome::Refused;
    const std::optional<Given> given = Take(*row, value);
    if (!given) return RequestOutcome::Refused;
    Store(*row, *given, options);
  }
  for (int i = optind; i < argc; ++i) values.push_back(words.Unmarked(i));
  return RequestOutcome::Run;
}

bool CheckShared(const SharedOptions& o) {
  if (o.csv && o.json) {
    PrintErrorLine("--csv und --json schließen einander aus");
    return false;
  }
  return true;
}

bool CheckTogether(const DishOptions& o) {
  if (o.holeDiameterMm && !o.gores) {
    PrintErrorLine("--hole-diameter gilt nur mit --gores");
    return false;
  }
  // CSV is one table, the depths': the segments' rows go to text, JSON or
  // the template.
  if (o.gores && o.csv && o.templateFile.empty()) {
    PrintErrorLine("--gores mit --csv braucht --template: CSV hält nur die Tiefentabelle");
    return false;
  }
  return true;
}

bool CheckTogether(const YagiOptions& o) {
  if (o.simulate && (o.csv || o.json)) {
    PrintErrorLine("--simulate schreibt Text, nicht --csv oder --json");
    return false;
  }
  if (o.gOverT && !o.simulate) {
    PrintErrorLine("--g-over-t gilt nur mit --simulate");
    return false;
  }
  // CSV is one table: with --tune the cut list of the tuned lengths.
  if (o.tune && o.csv && !o.cutList) {
    PrintErrorLine("--tune mit --csv braucht --cut-list: CSV hält nur die Zuschnittliste");
    return false;
  }
  if (o.tune && o.optimize) {
    PrintErrorLine("--tune und --optimize schließen einander aus");
    return false;
  }
  if (o.optimize && o.csv && !o.cutList) {
    PrintErrorLine("--optimize mit --csv braucht --cut-list: CSV hält die Zuschnittliste");
    return false;
  }
  if (!o.optimize && (o.bandLowMhz || o.boomLengthM || o.toleranceMm)) {
    PrintErrorLine(std::string(o.bandLowMhz    ? "--band"
                               : o.boomLengthM ? "--boom-length"
                                               : "--tolerance") +
                   " gilt nur mit --optimize");
    return false;
  }
  if (!o.tune && !o.optimize && (o.boomDiameterMm || o.boomMount)) {
    PrintErrorLine(std::string(o.boomDiameterMm ? "--boom-diameter" : "--boom-mount") +
                   " gilt nur mit --tune oder --optimize");
    return false;
  }
  if (o.boomMount && *o.boomMount != BoomMount::InsulatedAbove && !o.boomDiameterMm) {
    PrintErrorLine("--boom-mount durch den Boom braucht --boom-diameter");
    return false;
  }
  return true;
}

bool CheckValueCount(Subcommand subcommand, const std::vector<std::string>& values) {
  const std::size_t wanted = subcommand == Subcommand::Dish ? 3 : 2;
  if (values.size() < wanted) {
    PrintErrorLine("Aufruf: " + SynopsisOf(subcommand));
    return false;
  }
  if (values.size() > wanted) {
    PrintErrorLine("ein Wert zu viel: „", values[wanted],
                   "“ – antcalc " + std::string(NameOf(subcommand)) + " --help zeigt den Aufruf");
    return false;
  }
  return true;
}

// The files the options ask for.
void AddOutput(std::vector<NamedOutput>& outputs, std::string_view option,
               const std::string& path) {
  if (!path.empty()) outputs.push_back({option, path});
}

std::vector<NamedOutput> OutputsOf(const DishOptions& o) {
  std::vector<NamedOutput> outputs;
  AddOutput(outputs, "--png", o.png);
  AddOutput(outputs, "--svg", o.svg);
  AddOutput(outputs, "--template", o.templateFile);
  return outputs;
}

std::vector<NamedOutput> OutputsOf(const YagiOptions& o) {
  std::vector<NamedOutput> outputs;
  AddOutput(outputs, "--png", o.png);
  AddOutput(outputs, "--svg", o.svg);
  AddOutput(outputs, "--nec", o.nec);
  AddOutput(outputs, "--plot", o.plot);
  AddOutput(outputs, "--sweep-csv", o.sweepCsv);
  AddOutput(outputs, "--pattern-csv", o.patternCsv);
  AddOutput(outputs, "--boom-template", o.boomTemplate);
  if (o.plotOnTerminal) outputs.push_back({"--plot", "-"});
  return outputs;
}

// The options, then how they go together, the count of the numbers and the
// files' names.
template <typename Request>
Request ReadRequest(Subcommand subcommand, const std::vector<std::string>& args) {
  Request request;
  request.outcome = ReadOptions(subcommand, args, request.options, request.values);
  if (request.outcome != RequestOutcome::Run) return request;
  if (!CheckShared(request.options) || !CheckTogether(request.options) ||
      !CheckValueCount(subcommand, request.values) || !CheckOutputNames(OutputsOf(request.options)))
    request.outcome = RequestOutcome::Refused;
  return request;
}

}  // namespace

std::optional<MhzBand> BandNamed(const std::string& text) {
  // The dash between two numbers: the first one after a digit or a point.
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    if (text[i] != '-' ||
        !(std::isdigit(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '.'))
      continue;
    const std::optional<double> low = ParseReal(text.substr(0, i));
    const std::optional<double> high = ParseReal(text.substr(i + 1));
    if (low && high && std::isfinite(*low) && std::isfinite(*high) && *low > 0 && *high > *low)
      return MhzBand{*low, *high};
    return std::nullopt;
  }
  return std::nullopt;
}

DishRequest ReadDishArguments(const std::vector<std::string>& args) {
  return ReadRequest<DishRequest>(Subcommand::Dish, args);
}

YagiRequest ReadYagiArguments(const std::vector<std::string>& args) {
  return ReadRequest<YagiRequest>(Subcommand::Yagi, args);
}

bool CheckDishOptions(const DishOptions& options, double diameter) {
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
  if (options.holeDiameterMm && *options.holeDiameterMm >= diameterMm) {
    PrintErrorLine("--hole-diameter ", FormatShortest(*options.holeDiameterMm),
                   " mm: nicht kleiner als der Spiegel (" + FormatShortest(diameterMm) + " mm)");
    return false;
  }
  return true;
}

}  // namespace antcalc
