// `antcalc yagi 145 10 --plot -` on a pty, with a fake terminal that
// answers the capability queries as xterm with sixel does, or as one
// without pixels: the sheet arrives as a sixel image below the table, or in
// braille cells, the program ends with 0 and the terminal's modes are as
// they were.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "harness/fake_terminal.h"

namespace antcalc {
namespace {

using harness::FakeTerminal;

// nec2c's run and the sheet's drawing, with room.
constexpr int kRunMs = 30000;
constexpr harness::PtySize kWindow{80, 25, 800, 500};

// The command as one program for the pty, which starts a path without
// arguments.
struct Wrapper {
  std::string path;
  explicit Wrapper(const std::string& environment = "") {
    char folder[] = "/tmp/antcalc-plot-pty-XXXXXX";
    if (mkdtemp(folder) == nullptr) return;
    path = std::string(folder) + "/plot";
    std::ofstream(path) << "#!/bin/sh\n"
                        << environment << "exec '" << ANTCALC_BINARY << "' yagi 145 10 --plot -\n";
    chmod(path.c_str(), 0755);
  }
  ~Wrapper() {
    std::remove(path.c_str());
    rmdir(path.substr(0, path.rfind('/')).c_str());
  }
};

bool Nec2cInstalled() {
  return std::system("command -v nec2c >/dev/null 2>&1") == 0;
}

struct PlotRun {
  FakeTerminal terminal;
  struct termios modes {};
  int status = -1;
};

// Runs the command to its end on a terminal that answers `answers`.
PlotRun PlotOn(harness::TerminalAnswers answers, const std::string& environment = "") {
  Wrapper wrapper(environment);
  PlotRun run;
  run.terminal = harness::StartOnFakeTerminal(wrapper.path.c_str(), std::move(answers), kWindow);
  const long long deadline = harness::MonotonicMs() + kRunMs;
  while (harness::MonotonicMs() < deadline && harness::ReadOutput(run.terminal, 500)) {
  }
  // The pty's modes are the program's terminal's: read from this side.
  tcgetattr(run.terminal.session.master, &run.modes);
  run.status = harness::Finish(run.terminal.session);
  return run;
}

void ExpectGivenBack(const PlotRun& run) {
  const std::string& out = run.terminal.output;
  EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0)
      << run.status
      << ", the output's end: " << out.substr(out.size() < 2000 ? 0 : out.size() - 2000);
  EXPECT_TRUE(run.modes.c_lflag & ECHO) << "echo is on again";
  EXPECT_TRUE(run.modes.c_lflag & ICANON) << "lines are edited again";
  EXPECT_TRUE(run.modes.c_iflag & ICRNL);
}

TEST(PlotOnTerminal, XtermWithSixelGetsTheSheetAsAnImageBelowTheTable) {
  if (!Nec2cInstalled()) GTEST_SKIP() << "SKIP: nec2c is not installed";
  const PlotRun run = PlotOn(harness::Xterm379Vt340());
  const std::string& out = run.terminal.output;
  const harness::ByteSpan image = harness::FindSixelImage(out);
  ASSERT_TRUE(image.Complete()) << out.substr(out.size() > 400 ? out.size() - 400 : 0);
  EXPECT_LT(out.find("Die Boomlänge beträgt 5.25 m."), image.begin);
  // 800 x 500 pixels of 80 x 25 cells: 24 rows of 20 px high, the sheet's
  // shape, within xterm's 1000 x 800.
  const std::size_t q = out.find('q', image.begin) + 1;
  EXPECT_EQ(out.substr(q, out.find('#', q) - q), "\"1;1;679;480");
  // Room made for its 24 rows before (the pty's line feeds come with a
  // carriage return), the cursor below them after.
  std::string room;
  for (int row = 0; row < 24; ++row) room += "\r\n";
  EXPECT_NE(out.rfind(room + "\x1b[24A\x1b"
                             "7",
                      image.begin),
            std::string::npos);
  EXPECT_EQ(out.substr(image.end, 8),
            "\x1b"
            "8\x1b[24B\r");
  EXPECT_EQ(harness::BrailleCells(run.terminal.screen), 0);
  ExpectGivenBack(run);
}

TEST(PlotOnTerminal, ATerminalWithoutPixelsGetsBrailleCells) {
  if (!Nec2cInstalled()) GTEST_SKIP() << "SKIP: nec2c is not installed";
  // Answers without sixel; then one that never answers, waited for 2 s.
  for (auto answers : {harness::Tmux, harness::SilentTerminal}) {
    const PlotRun run = PlotOn(answers());
    SCOPED_TRACE(run.terminal.answers.name);
    EXPECT_EQ(harness::FindSixelImage(run.terminal.output).begin, std::string::npos);
    EXPECT_GT(harness::BrailleCells(run.terminal.screen), 100);
    EXPECT_TRUE(harness::ScreenShows(run.terminal.screen, "Frequenz (MHz)"));
    EXPECT_TRUE(harness::ScreenShows(run.terminal.screen, "H-Ebene (quer, mit dem Boom)"));
    ExpectGivenBack(run);
  }
}

// The Linux console's font has no braille: the sheet in half blocks.
TEST(PlotOnTerminal, TheLinuxConsoleGetsHalfBlocks) {
  if (!Nec2cInstalled()) GTEST_SKIP() << "SKIP: nec2c is not installed";
  const PlotRun run = PlotOn(harness::SilentTerminal(), "TERM=linux; export TERM\n");
  EXPECT_EQ(harness::BrailleCells(run.terminal.screen), 0);
  const std::string& out = run.terminal.output;
  EXPECT_NE(out.find("\u2580"), std::string::npos) << "no upper half block";
  EXPECT_NE(out.find("\u2584"), std::string::npos) << "no lower half block";
  EXPECT_TRUE(harness::ScreenShows(run.terminal.screen, "Frequenz (MHz)"));
  ExpectGivenBack(run);
}

}  // namespace
}  // namespace antcalc
