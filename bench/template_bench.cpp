#include "template_bench.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "parabola/parabola_compute.h"
#include "print/cairo_library.h"
#include "print/dish_template.h"
#include "spread.h"

namespace antcalc::bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRuns = 5;
// The 3 m, 3-segment template took 0.67 s when its layouts were worked out
// three times, the search for the segment's place twice.
constexpr double kTargetSegmentMs = 550;
// The command against one layout and one drawing in-process: start-up and
// the dish's figures are the rest.
constexpr double kTargetRatio = 1.15;

struct Template {
  const char* name;
  int gores;  // 0 for the rib alone
};

constexpr Template kTemplates[] = {{"rib", 0}, {"rib and 3 segments", 3}};

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// antcalc dish 3 1.2 2400 [--gores N] --template PATH, its output thrown
// away; a negative time where it failed.
double CommandMs(int gores, const std::string& path) {
  std::vector<std::string> args = {ANTCALC_BINARY, "dish", "3", "1.2", "2400"};
  if (gores > 0) args.insert(args.end(), {"--gores", std::to_string(gores)});
  args.insert(args.end(), {"--template", path});
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  const double ms = MsSince(start);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

struct InProcess {
  double layoutMs, drawingMs;
};

// The layouts and the drawing of the same template, in-process.
InProcess InProcessMs(const ParabolaData& data, int gores) {
  std::optional<GoreRequest> request;
  if (gores > 0) request = GoreRequest{gores, 0};
  const auto start = Clock::now();
  const DishTemplateLayout layout = LayOutDishTemplate(data, Paper::A4, request);
  const double layoutMs = MsSince(start);
  const auto drawn = Clock::now();
  const std::optional<std::string> bytes = DrawDishTemplate(data, layout);
  return {layoutMs, bytes ? MsSince(drawn) : -1};
}

}  // namespace

void RunTemplateBench() {
  if (!Cairo()) {
    std::printf("\nantcalc dish --template: cairo is missing, not measured\n");
    return;
  }
  char folder[] = "/tmp/antcalc-bench-XXXXXX";
  if (!mkdtemp(folder)) return;
  const std::string path = std::string(folder) + "/template.pdf";
  ParabolaData data;
  data.Diameter = 3;
  data.FocalLength = 1.2;
  data.Frequency = 2400;
  ComputeParabola(data);
  std::printf(
      "\nantcalc dish 3 1.2 2400 --template PDF on A4, %d runs each: the command, and\n"
      "in-process its layouts and its drawing\n\n",
      kRuns);
  std::printf("  %-20s %11s %11s %11s %7s\n", "", "command", "layouts", "drawing", "ratio");
  bool met = true;
  for (const Template& shown : kTemplates) {
    std::vector<double> command, layouts, drawing, sums;
    for (int i = 0; i < kRuns; ++i) {
      const double ms = CommandMs(shown.gores, path);
      const InProcess parts = InProcessMs(data, shown.gores);
      if (ms < 0 || parts.drawingMs < 0) {
        std::printf("  %-20s failed\n", shown.name);
        met = false;
        break;
      }
      command.push_back(ms);
      layouts.push_back(parts.layoutMs);
      drawing.push_back(parts.drawingMs);
      sums.push_back(parts.layoutMs + parts.drawingMs);
    }
    if (command.size() < kRuns) continue;
    const double c = SpreadOf(command).median, sum = SpreadOf(sums).median;
    std::printf("  %-20s %8.1f ms %8.1f ms %8.1f ms %7.2f\n", shown.name, c,
                SpreadOf(layouts).median, SpreadOf(drawing).median, c / sum);
    if (shown.gores > 0) met = met && c <= kTargetSegmentMs && c / sum <= kTargetRatio;
  }
  std::printf(
      "  target: with the segments at most %.0f ms, and at most %.2f times one layout and\n"
      "  one drawing: %s\n",
      kTargetSegmentMs, kTargetRatio, met ? "met" : "MISSED");
  std::remove(path.c_str());
  rmdir(folder);
}

}  // namespace antcalc::bench
