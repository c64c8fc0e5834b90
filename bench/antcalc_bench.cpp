// make bench: how fast antcalc shows its menu on a real pseudo-terminal and
// how many bytes it sends, then the same for its diagrams (diagram_bench.cpp),
// against the targets. Not a test: it prints figures and never fails the
// build.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "console/screen_buffer.h"
#include "diagram_bench.h"
#include "diagram_stages.h"
#include "harness/pty_session.h"
#include "harness/terminal_model.h"
#include "optimize_bench.h"
#include "spread.h"
#include "table_bench.h"
#include "template_bench.h"
#include "tune_bench.h"

namespace antcalc::bench {
namespace {

using harness::Finish;
using harness::PtySession;
using harness::ReadSome;
using harness::Spawn;
using harness::TerminalModel;
using harness::Type;

constexpr int kColumns = antcalc::kScreenColumns, kRows = antcalc::kScreenRows;
// Start-up varies by a few tenths of a ms from run to run: many runs make a
// steady median.
constexpr int kRuns = 300;
constexpr int kQuietMs = 100;  // silence that counts as "nothing more to come"
constexpr int kGiveUpMs = 5000;
constexpr int kPromptColumn = 52, kPromptRow = 11;  // (53, 12), 0-based

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The menu is complete when its prompt and bottom frame stand and the
// cursor waits at the prompt's answer field.
bool MenuDrawn(const TerminalModel& screen) {
  return screen.Idle() &&
         screen.Row(kPromptRow).find("Gib bitte die Ziffer ein : ") != std::string::npos &&
         screen.At(78, kRows - 1) == U'╝' && screen.CursorColumn() == kPromptColumn &&
         screen.CursorRow() == kPromptRow;
}

// A terminal answers the device attributes query; a program that asks what
// the terminal can do waits for that answer. This one is a VT220 with colour.
void AnswerQueries(PtySession& session, const std::string& chunk) {
  if (chunk.find("\x1b[c") != std::string::npos || chunk.find("\x1b[0c") != std::string::npos)
    Type(session, "\x1b[?62;22c");
}

// Reads until `done` holds; returns false on a timeout or the program's end.
template <typename Done>
bool ReadUntil(PtySession& session, TerminalModel& screen, std::string& bytes, Done done) {
  const auto start = Clock::now();
  while (!done(screen)) {
    std::string chunk;
    if (!ReadSome(session, chunk, 50) || MillisecondsSince(start) > kGiveUpMs) return false;
    AnswerQueries(session, chunk);
    screen.Feed(chunk);
    bytes += chunk;
  }
  return true;
}

// Reads until the program has been silent for a while.
void ReadUntilQuiet(PtySession& session, TerminalModel& screen, std::string& bytes) {
  for (;;) {
    std::string chunk;
    if (!ReadSome(session, chunk, kQuietMs) || chunk.empty()) return;
    screen.Feed(chunk);
    bytes += chunk;
  }
}

struct AntcalcRun {
  bool ok = false;
  double startupMs = 0;
  std::size_t menuBytes = 0;
  std::string echoBytes;
};

// With `traffic`, also the menu's bytes and an echoed key's; else the
// program is ended as soon as its menu stands.
AntcalcRun RunAntcalc(bool traffic, const char* binary = ANTCALC_BINARY) {
  AntcalcRun run;
  TerminalModel screen(kColumns, kRows);
  std::string bytes;
  const auto start = Clock::now();
  PtySession session = Spawn(binary, kColumns, kRows);
  if (ReadUntil(session, screen, bytes, MenuDrawn)) {
    run.startupMs = MillisecondsSince(start);
    if (!traffic) {
      run.ok = true;
      Finish(session);  // the terminal hangs up: the program ends
      return run;
    }
    ReadUntilQuiet(session, screen, bytes);
    run.menuBytes = bytes.size();
    Type(session, "5");
    std::string echo;
    const bool echoed = ReadUntil(session, screen, echo, [](const TerminalModel& s) {
      return s.Idle() && s.At(kPromptColumn, kPromptRow) == U'5' &&
             s.CursorColumn() == kPromptColumn + 1;
    });
    ReadUntilQuiet(session, screen, echo);
    run.echoBytes = echo;
    run.ok = echoed;
    Type(session, "\x03");  // Ctrl-C ends the program
    std::string rest;
    while (ReadSome(session, rest, kGiveUpMs)) {
    }
  }
  Finish(session);
  return run;
}

// The baseline: a plain C ncursesw program that draws the same menu and
// waits, timed the same way, to its menu's last byte.
double RunMinimal(bool& ok) {
  TerminalModel screen(kColumns, kRows);
  std::string bytes;
  const auto start = Clock::now();
  PtySession session = Spawn(MINIMAL_CURSES_BINARY, kColumns, kRows);
  ok = ReadUntil(session, screen, bytes, MenuDrawn);
  const double ms = MillisecondsSince(start);
  Type(session, "x");
  std::string rest;
  while (ReadSome(session, rest, kGiveUpMs)) {
  }
  const int status = Finish(session);
  ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return ms;
}

// CPU seconds a process has used, from /proc.
double CpuSeconds(pid_t pid) {
  std::FILE* file = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
  if (!file) return -1;
  char buffer[1024];
  const std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, file);
  std::fclose(file);
  buffer[n] = '\0';
  // Fields 14 and 15 after the command name in parentheses.
  const char* after = std::strrchr(buffer, ')');
  if (!after) return -1;
  unsigned long user = 0, system = 0;
  if (std::sscanf(after + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &user,
                  &system) != 2)
    return -1;
  return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The CPU antcalc uses while it waits at the menu for 10 s.
double IdleCpuSeconds() {
  TerminalModel screen(kColumns, kRows);
  std::string bytes;
  PtySession session = Spawn(ANTCALC_BINARY, kColumns, kRows);
  double used = -1;
  if (ReadUntil(session, screen, bytes, MenuDrawn)) {
    const double before = CpuSeconds(session.pid);
    std::this_thread::sleep_for(std::chrono::seconds(10));
    used = CpuSeconds(session.pid) - before;
  }
  Finish(session);
  return used;
}

std::string Visible(const std::string& bytes) {
  std::string text;
  for (const char c : bytes) {
    if (c == '\x1b')
      text += "\\e";
    else if (static_cast<unsigned char>(c) < 0x20)
      text += "^" + std::string(1, static_cast<char>(c + 64));
    else
      text.push_back(c);
  }
  return text;
}

const char* Verdict(bool met) {
  return met ? "met" : "MISSED";
}

// This build's start-up against another build of antcalc, both against the
// plain C program, in turns: how much a change gained.
int CompareStartup(const char* other) {
  std::vector<double> ours, theirs, minimal;
  for (int i = 0; i < kRuns; ++i) {
    bool ok = false;
    // Each first in every other round.
    const AntcalcRun b1 = i % 2 ? RunAntcalc(false, other) : AntcalcRun{true};
    const AntcalcRun a = RunAntcalc(false);
    const AntcalcRun b = i % 2 ? b1 : RunAntcalc(false, other);
    minimal.push_back(RunMinimal(ok));
    if (!a.ok || !b.ok || !ok) {
      std::fprintf(stderr, "a program did not draw its menu (run %d)\n", i + 1);
      return 1;
    }
    ours.push_back(a.startupMs);
    theirs.push_back(b.startupMs);
  }
  const double baseline = SpreadOf(minimal).median;
  const double a = SpreadOf(ours).median, b = SpreadOf(theirs).median;
  std::printf("this build %.2f ms, ratio %.3f\n%s %.2f ms, ratio %.3f\n", a, a / baseline, other, b,
              b / baseline);
  return 0;
}

}  // namespace
}  // namespace antcalc::bench

// With an argument, one part alone: startup, diagrams, stages, tables,
// templates, tune, optimize, or
// cold (the first diagram in-process only, for a profiler); "startup-vs
// OTHER" compares this build's start-up with another build's.
int main(int argc, char** argv) {
  using namespace antcalc::bench;
  signal(SIGPIPE, SIG_IGN);
  const std::string only = argc > 1 ? argv[1] : "";
  if (only == "diagrams") return RunDiagramBench() ? 0 : 1;
  if (only == "stages") return RunDiagramStages(), 0;
  if (only == "cold") return RunDiagramStages(true), 0;
  if (only == "tables") return RunTableBench(), 0;
  if (only == "templates") return RunTemplateBench(), 0;
  if (only == "tune") return RunTuneBench(), 0;
  if (only == "optimize") return RunOptimizeBench(), 0;
  if (only == "startup-vs" && argc > 2) return CompareStartup(argv[2]);
  std::vector<double> antcalcMs, minimalMs;
  AntcalcRun first;
  // Interleaved, so both see the same machine load, and each first in every
  // other round, so neither gains from what the other left warm.
  for (int i = 0; i < kRuns; ++i) {
    bool ok = false;
    if (i % 2) minimalMs.push_back(RunMinimal(ok));
    const AntcalcRun run = RunAntcalc(i == 0);
    if (!run.ok) {
      std::fprintf(stderr, "antcalc did not draw its menu on the pty (run %d)\n", i + 1);
      return 1;
    }
    if (i == 0) first = run;
    antcalcMs.push_back(run.startupMs);
    if (i % 2 == 0) minimalMs.push_back(RunMinimal(ok));
    if (!ok) {
      std::fprintf(stderr, "the minimal ncursesw program failed (run %d)\n", i + 1);
      return 1;
    }
  }
  const Spread ours = SpreadOf(antcalcMs), baseline = SpreadOf(minimalMs);
  const double ratio = ours.median / baseline.median;
  std::printf("antcalc on a pty, TERM=xterm-256color, 80 x 25, %d runs each\n\n", kRuns);
  std::printf("start-up to the drawn menu     %7.2f ms median (%.2f to %.2f)\n", ours.median,
              ours.min, ours.max);
  std::printf("plain C ncursesw, same menu    %7.2f ms median (%.2f to %.2f)\n", baseline.median,
              baseline.min, baseline.max);
  std::printf("  ratio %.2f, target at most 1.15: %s\n", ratio, Verdict(ratio <= 1.15));
  std::printf("bytes for the menu from nothing %6zu, target at most 3072: %s\n", first.menuBytes,
              Verdict(first.menuBytes <= 3072));
  std::printf("bytes for one echoed key        %6zu, target at most 16: %s   (%s)\n",
              first.echoBytes.size(), Verdict(first.echoBytes.size() <= 16),
              Visible(first.echoBytes).c_str());
  const double idle = IdleCpuSeconds();
  std::printf("CPU while waiting 10 s at the menu %.2f s, target 0: %s\n", idle,
              Verdict(idle == 0));
  if (only == "startup") return 0;
  const bool diagrams = RunDiagramBench();
  RunDiagramStages();
  RunTableBench();
  RunTemplateBench();
  RunTuneBench();
  RunOptimizeBench();
  return diagrams ? 0 : 1;
}
