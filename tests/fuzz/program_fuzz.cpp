// The program fuzzer: runs the whole program in-process, case after case, on
// random keys, and reports every crash, hang, escaped exception and broken
// check with the seed that makes the case again.
//
//   program_fuzz [--seconds N] [--seed S] [--cases N]
//   program_fuzz --replay SEED
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "fuzz/case_run.h"
#include "fuzz/fuzz_case.h"
#include "fuzz/key_script.h"
#include "fuzz/printer_target.h"
#include "fuzz/watchdog.h"
#include "graphics/adapter_modes.h"
#include "harness/script_front_end.h"

namespace antcalc::fuzz {

namespace {

// A case that takes no key for this long hangs; no case may run longer than
// the bound (the deepest nesting under the sanitizers takes a few seconds).
constexpr int kStallSeconds = 10;
constexpr int kCaseSeconds = 120;
// Applies only when neither --seconds nor --cases is given.
constexpr int kDefaultSeconds = 60;
// Every this many cases one runs again after another case: what it shows
// must not depend on what ran before.
constexpr std::uint64_t kRepeatEvery = 8;

// An empty field means the option was not given, which differs from zero: --cases 0 runs no case,
// while no --cases sets no limit on their number.
struct Options {
  std::optional<double> seconds;
  std::optional<std::uint64_t> seed;
  std::optional<std::uint64_t> cases;
  std::optional<std::uint64_t> replay;
};

// Exit status 2 stands for wrong usage or the driver's own trouble; 1 is kept for failed cases.
[[noreturn]] void Usage() {
  std::fprintf(stderr,
               "usage: program_fuzz [--seconds N] [--seed S] [--cases N]\n"
               "       program_fuzz --replay SEED\n");
  std::exit(2);
}

std::uint64_t ParseCount(const char* text) {
  try {
    std::size_t used = 0;
    const unsigned long long value = std::stoull(text, &used);
    // stoull stops at the first character it cannot use, so "12x" would pass as 12 without this
    // check.
    if (text[used] != '\0') Usage();
    return value;
  } catch (const std::logic_error&) {
    Usage();
  }
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    // Each option takes a value, so an option in last place has none. An option given twice keeps
    // its later value.
    if (i + 1 == argc) Usage();
    const char* value = argv[++i];
    if (option == "--seconds") {
      options.seconds = static_cast<double>(ParseCount(value));
    } else if (option == "--seed") {
      options.seed = ParseCount(value);
    } else if (option == "--cases") {
      options.cases = ParseCount(value);
    } else if (option == "--replay") {
      options.replay = ParseCount(value);
    } else {
      Usage();
    }
  }
  return options;
}

const char* AdapterName(int adapter) {
  return adapter == kVgaAdapter ? "kVgaAdapter" : "kCgaAdapter";
}

// The path to put in the printed test call. An empty result makes Replay leave .printerPath out;
// the kinds under default need a pipe, link or folder made before the test runs.
std::string PrinterPathForTest(PrinterKind kind) {
  switch (kind) {
    case PrinterKind::File:
      return "";
    case PrinterKind::Full:
      return "/dev/full";
    case PrinterKind::MissingFolder:
      return "/tmp/antcalc-no-such-folder/LPT1";
    default:
      return "FOLDER/LPT1";
  }
}

void PrintFailures(std::uint64_t seed, const CaseResult& result) {
  for (const std::string& failure : result.failures)
    std::printf("FAIL seed %llu: %s\n", static_cast<unsigned long long>(seed), failure.c_str());
  std::printf("  replay with: program_fuzz --replay %llu\n", static_cast<unsigned long long>(seed));
  // Flushed at once, because a later case may crash the process and lose what is still in the
  // buffer.
  std::fflush(stdout);
}

// The case as a test would type it, then what running it gives.
int Replay(std::uint64_t seed) {
  const FuzzCase fuzzCase = MakeCase(seed);
  const std::string script = KeyScriptText(fuzzCase.keys);
  std::printf("seed:     %llu (%s, %zu keys)\n", static_cast<unsigned long long>(seed),
              CaseKindName(fuzzCase.kind), fuzzCase.keys.size());
  std::printf("adapter:  %s\n", AdapterName(fuzzCase.adapter));
  std::printf("colours:  %s\n", fuzzCase.colors ? "on" : "off");
  std::printf("printer:  %s\n", DescribePrinter(fuzzCase.printer).c_str());
  std::printf("script:   %s\n", script.c_str());
  std::string options = std::string("{.colors = ") + (fuzzCase.colors ? "true" : "false");
  if (const std::string path = PrinterPathForTest(fuzzCase.printer); !path.empty())
    options += ", .printerPath = " + CppStringLiteral(path);
  options += std::string(", .adapter = ") + AdapterName(fuzzCase.adapter) + "}";
  std::printf("test:     RunProgram(%s, %s)\n", CppStringLiteral(script).c_str(), options.c_str());
  // Only a note here, without effect on the exit status; Fuzz counts the same mismatch as a
  // failure.
  if (ParseKeyScript(script) != fuzzCase.keys)
    std::printf("note:     the script does not read back as the case's keys\n");
  // The description must be out before the case runs, since a crash or the watchdog's abort would
  // discard buffered output.
  std::fflush(stdout);

  InstallCrashReport();
  // The order matters: the crash note and the watchdog must know the seed before RunCase starts,
  // and End must follow it so that the printing below is not timed as part of the case.
  NoteCaseForCrash(seed);
  Watchdog watchdog(kStallSeconds, kCaseSeconds);
  watchdog.Begin(seed);
  const CaseResult result = RunCase(fuzzCase);
  watchdog.End();
  const std::string message =
      result.end.message.empty() ? "" : ", message \"" + result.end.message + "\"";
  std::printf("outcome:  %s after %zu of %zu keys%s\n", OutcomeName(result).c_str(),
              result.keysTaken, fuzzCase.keys.size(), message.c_str());
  for (int fault : result.printerFaults) std::printf("printer fault shown: %03d\n", fault);
  if (!result.failures.empty()) {
    PrintFailures(seed, result);
    return 1;
  }
  return 0;
}

// Sums over the first run of each case. Repeated runs count only towards the slowest case and,
// when they differ, towards failedCases. One seed can add to failedCases more than once, for a
// broken check, a script that does not read back and a differing repeat.
struct Totals {
  std::uint64_t cases = 0;
  std::uint64_t keys = 0;
  std::uint64_t failedCases = 0;
  std::uint64_t faultyPrinterCases = 0;  // cases whose printer cannot print
  std::uint64_t printerFaultsShown = 0;  // cases among them that tried to print
  std::map<std::string, std::uint64_t> outcomes;
  double slowestSeconds = 0;  // the case that came nearest the watchdog's bound
  std::uint64_t slowestSeed = 0;
};

// The map is sorted by name, so the list keeps the same order from run to run.
std::string OutcomeList(const Totals& totals) {
  std::string list;
  for (const auto& [outcome, count] : totals.outcomes) {
    if (!list.empty()) list += ", ";
    list += outcome + " x" + std::to_string(count);
  }
  return list;
}

int Fuzz(const Options& options) {
  // Without --seed the clock gives the first seed, cut to at most 12 digits so that it stays short
  // to type.
  const std::uint64_t first =
      options.seed ? *options.seed
                   : static_cast<std::uint64_t>(
                         std::chrono::system_clock::now().time_since_epoch().count()) %
                         1000000000000ull;
  // With --cases 500 alone there is no time limit; with --seconds as well, whichever limit is
  // reached first ends the run; with neither, it lasts 60 seconds.
  const std::optional<double> seconds =
      options.seconds ? options.seconds
                      : (options.cases ? std::nullopt : std::optional<double>(kDefaultSeconds));
  std::printf("program_fuzz: cases from seed %llu", static_cast<unsigned long long>(first));
  if (seconds) std::printf(" for %.0f s", *seconds);
  if (options.cases)
    std::printf(" (at most %llu cases)", static_cast<unsigned long long>(*options.cases));
  std::printf("\n");
  std::fflush(stdout);

  InstallCrashReport();
  Watchdog watchdog(kStallSeconds, kCaseSeconds);
  Totals totals;
  // The case to run again after the next one, and what it gave.
  bool repeatPending = false;
  std::uint64_t repeatSeed = 0, repeatDigest = 0;
  const auto start = std::chrono::steady_clock::now();
  auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  // First runs and repeats both go through here, so each has its seed in the crash note and its
  // own watchdog time.
  auto run = [&](std::uint64_t seed, const FuzzCase& fuzzCase) {
    NoteCaseForCrash(seed);
    watchdog.Begin(seed);
    const auto caseStart = std::chrono::steady_clock::now();
    CaseResult result = RunCase(fuzzCase);
    const double caseSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - caseStart).count();
    watchdog.End();
    if (caseSeconds > totals.slowestSeconds) {
      totals.slowestSeconds = caseSeconds;
      totals.slowestSeed = seed;
    }
    return result;
  };
  // The limits are tested between cases only, so a case that has begun is finished and the run may
  // last somewhat longer than asked. A pending repeat is dropped when the loop ends.
  for (std::uint64_t i = 0;; ++i) {
    if (options.cases && i >= *options.cases) break;
    if (seconds && elapsed() >= *seconds) break;
    // Seeds follow one another, so case i of a run can be replayed alone as first + i.
    const std::uint64_t seed = first + i;
    const FuzzCase fuzzCase = MakeCase(seed);
    const CaseResult result = run(seed, fuzzCase);
    ++totals.cases;
    totals.keys += result.keysTaken;
    ++totals.outcomes[OutcomeName(result)];
    if (fuzzCase.printer != PrinterKind::File) {
      ++totals.faultyPrinterCases;
      if (!result.printerFaults.empty()) ++totals.printerFaultsShown;
    }
    if (!result.failures.empty()) {
      ++totals.failedCases;
      PrintFailures(seed, result);
    }
    // This comes before the block that schedules a repeat, so another case always lies between the
    // two runs: case 0 is noted at i = 0 and run again after case 1, case 8 after case 9. The case
    // is made anew from its seed, so a MakeCase that depended on earlier calls would show up here
    // too.
    if (repeatPending) {
      const CaseResult again = run(repeatSeed, MakeCase(repeatSeed));
      if (again.digest != repeatDigest) {
        ++totals.failedCases;
        std::printf(
            "FAIL seed %llu: run again after seed %llu it showed, printed or ended otherwise\n",
            static_cast<unsigned long long>(repeatSeed), static_cast<unsigned long long>(seed));
        std::fflush(stdout);
      }
      repeatPending = false;
    }
    if (i % kRepeatEvery == 0) {
      // The replay's script must give the very keys of the case.
      if (ParseKeyScript(KeyScriptText(fuzzCase.keys)) != fuzzCase.keys) {
        ++totals.failedCases;
        std::printf("FAIL seed %llu: its key script does not read back as its keys\n",
                    static_cast<unsigned long long>(seed));
      }
      repeatPending = true;
      repeatSeed = seed;
      repeatDigest = result.digest;
    }
  }
  // The time includes repeats and script checks, whose cases and keys are not counted, so the
  // printed rates are a little below the true speed.
  const double took = elapsed();
  std::printf(
      "program_fuzz: seed %llu, %llu cases, %llu keys in %.1f s (%.0f cases/s, %.0f keys/s); "
      "printer faults hit in %llu of %llu cases with a faulty printer; %s; slowest case %llu "
      "(%.2f s); %llu failed\n",
      static_cast<unsigned long long>(first), static_cast<unsigned long long>(totals.cases),
      static_cast<unsigned long long>(totals.keys), took, static_cast<double>(totals.cases) / took,
      static_cast<double>(totals.keys) / took,
      static_cast<unsigned long long>(totals.printerFaultsShown),
      static_cast<unsigned long long>(totals.faultyPrinterCases), OutcomeList(totals).c_str(),
      static_cast<unsigned long long>(totals.slowestSeed), totals.slowestSeconds,
      static_cast<unsigned long long>(totals.failedCases));
  return totals.failedCases == 0 ? 0 : 1;
}

}  // namespace

}  // namespace antcalc::fuzz

int main(int argc, char** argv) {
  // A printer pipe whose reader went away is a write fault, not the end.
  ::signal(SIGPIPE, SIG_IGN);
  const antcalc::fuzz::Options options = antcalc::fuzz::ParseOptions(argc, argv);
  try {
    // A replay ignores the other options.
    if (options.replay) return antcalc::fuzz::Replay(*options.replay);
    return antcalc::fuzz::Fuzz(options);
  } catch (const std::exception& error) {
    // The driver's own trouble (no temporary folder, say), not the program's.
    std::fprintf(stderr, "program_fuzz: %s\n", error.what());
    // Differs from the 1 of failed cases, so a calling script can tell the two apart.
    return 2;
  }
}
