#include "table_bench.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/main_program.h"
#include "console/printer.h"
#include "harness/script_front_end.h"
#include "spread.h"

namespace antcalc::bench {

namespace {

constexpr int kRuns = 5;
constexpr double kTargetMs = 60;  // for the largest dish, 2000 m
constexpr double kDiameters[] = {100, 500, 1000, 2000};

// The dish calculator from its diagram to the table, then the gain question:
// the run ends there, at the first wait after the table.
double TableMs(double diameter, bool printer) {
  const std::string keys = "1\r " + std::to_string(static_cast<int>(diameter)) + "\r1\r1296\r" +
                           (printer ? "D\r" : "S\r");
  ScriptFrontEnd frontEnd(ParseKeyScript(keys), true, nullptr);
  const auto start = std::chrono::steady_clock::now();
  try {
    RunAntcalc(frontEnd);
  } catch (ScriptExhausted&) {
  }
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace

void RunTableBench() {
  char folder[] = "/tmp/antcalc-bench-XXXXXX";
  if (!mkdtemp(folder)) return;
  const std::string lpt1 = std::string(folder) + "/LPT1";
  PrinterPath() = lpt1;
  std::printf(
      "\ndepth tables in-process, %d runs each, from the program's start to the first\n"
      "wait after the table (the diagram and the questions included)\n\n",
      kRuns);
  std::printf("%10s %8s %12s %12s   %-16s  %s\n", "diameter", "rows", "screen", "printer",
              "screen range", "printer range");
  bool met = true;
  for (const double diameter : kDiameters) {
    std::vector<double> screen, printer;
    for (int i = 0; i < kRuns; ++i) {
      screen.push_back(TableMs(diameter, false));
      std::remove(lpt1.c_str());
      printer.push_back(TableMs(diameter, true));
    }
    const Spread s = SpreadOf(screen), p = SpreadOf(printer);
    std::printf("%8.0f m %8d %9.2f ms %9.2f ms   %6.2f to %6.2f  %6.2f to %6.2f\n", diameter,
                static_cast<int>(diameter * 10) + 1, s.median, p.median, s.min, s.max, p.min,
                p.max);
    if (diameter == 2000) met = s.median <= kTargetMs && p.median <= kTargetMs;
  }
  std::printf("  target: the 2000 m table at most %.0f ms on the screen and on paper: %s\n",
              kTargetMs, met ? "met" : "MISSED");
  std::remove(lpt1.c_str());
  rmdir(folder);
  PrinterPath() = "LPT1";
}

}  // namespace antcalc::bench
