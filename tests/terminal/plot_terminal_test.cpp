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
#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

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
PlotRun PlotOn(harness::TerminalAnswers answers, const std::string& environment = "",
               harness::PtySize window = kWindow) {
  Wrapper wrapper(environment);
  PlotRun run;
  run.terminal = harness::StartOnFakeTerminal(wrapper.path.c_str(), std::move(answers), window);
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
  const PlotRun run = PlotOn(harness::Xterm379Vt340(), "", {100, 40, 1500, 1200});
  const std::string& out = run.terminal.output;
  const harness::ByteSpan image = harness::FindSixelImage(out);
  ASSERT_TRUE(image.Complete()) << out.substr(out.size() > 400 ? out.size() - 400 : 0);
  EXPECT_LT(out.find("Die Boomlänge beträgt 5.25 m."), image.begin);
  // 1500 x 1200 pixels of 100 x 40 cells: the sheet's shape, within
  // xterm's 1000 x 800, in whole bands of six rows: 24 rows of 30 px.
  const std::size_t q = out.find('q', image.begin) + 1;
  EXPECT_EQ(out.substr(q, out.find('#', q) - q), "\"1;1;1000;702");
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

// 800 x 500 pixels give the sheet 679 px across, its smallest figures under
// 5 px high: a blur (983 px are needed). The cells show them as characters
// instead, and a line says what a picture would need.
TEST(PlotOnTerminal, ASixelWindowTooSmallForItsFiguresGetsCells) {
  if (!Nec2cInstalled()) GTEST_SKIP() << "SKIP: nec2c is not installed";
  const PlotRun run = PlotOn(harness::Xterm379Vt340());
  EXPECT_EQ(harness::FindSixelImage(run.terminal.output).begin, std::string::npos);
  EXPECT_GT(harness::BrailleCells(run.terminal.screen), 100);
  EXPECT_TRUE(harness::ScreenShows(run.terminal.screen, "Frequenz (MHz)"));
  EXPECT_TRUE(harness::ScreenShows(run.terminal.screen, "als Bild ab 983 Pixel Breite"));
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
    EXPECT_TRUE(harness::ScreenShows(run.terminal.screen, "H-Ebene"));
    EXPECT_FALSE(harness::ScreenShows(run.terminal.screen, "als Bild ab"));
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

// The sheet's rows on the screen: from its title to its last row of text.
struct SheetRows {
  int title = -1, last = -1;
};

SheetRows FindSheet(const harness::TerminalModel& screen) {
  SheetRows rows;
  for (int row = 0; row < screen.Rows(); ++row) {
    if (rows.title < 0 && screen.Row(row).find("10-Element-Yagi") != std::string::npos)
      rows.title = row;
    if (rows.title >= 0 && screen.Row(row).find_first_not_of(' ') != std::string::npos)
      rows.last = row;
  }
  return rows;
}

std::string ScreenText(const harness::TerminalModel& screen) {
  std::string text;
  for (int row = 0; row < screen.Rows(); ++row) text += screen.Row(row) + "\n";
  return text;
}

// A terminal whose description neither places the cursor nor has
// attributes by escape sequences (dumb, a VT52) is sent none: no query,
// no colour, no bold, only the sheet's characters; nor is one whose TERM
// is unknown or unset, which a line names.
TEST(PlotOnTerminal, ATerminalWithoutEscapeSequencesGetsTheSheetAsPlainText) {
  if (!Nec2cInstalled()) GTEST_SKIP() << "SKIP: nec2c is not installed";
  const struct {
    const char* environment;
    const char* notice;  // nullptr: none
  } cases[] = {
      {"TERM=dumb; export TERM\n", nullptr},
      {"TERM=vt52; export TERM\n", nullptr},
      {"TERM=nonesuch; export TERM\n", "TERM „nonesuch“ ist unbekannt – das Blatt nur als Text"},
      {"unset TERM\n", "TERM ist nicht gesetzt – das Blatt nur als Text"},
  };
  for (const auto& given : cases) {
    SCOPED_TRACE(given.environment);
    const PlotRun run = PlotOn(harness::SilentTerminal(), given.environment);
    const std::string& out = run.terminal.output;
    const std::size_t escape = out.find('\x1b');
    EXPECT_EQ(escape, std::string::npos)
        << "an escape sequence: " << out.substr(escape == std::string::npos ? 0 : escape, 40);
    const std::string text = ScreenText(run.terminal.screen);
    EXPECT_TRUE(std::regex_search(text, std::regex("10-Element-Yagi für 145 MHz"))) << text;
    EXPECT_TRUE(std::regex_search(text, std::regex("Gewinn [0-9.]+ dBi,"))) << text;
    EXPECT_TRUE(std::regex_search(text, std::regex("SWR [0-9]+[.][0-9]{2}"))) << text;
    EXPECT_TRUE(harness::ScreenShows(run.terminal.screen, "H-Ebene"));
    EXPECT_GT(harness::BrailleCells(run.terminal.screen), 100);
    if (given.notice != nullptr) {
      EXPECT_TRUE(harness::ScreenShows(run.terminal.screen, given.notice)) << text;
    }
    ExpectGivenBack(run);
  }
}

bool IsBraille(char32_t c) {
  return c >= 0x2800 && c <= 0x28FF;
}

using Rgb3 = std::tuple<int, int, int>;
Rgb3 RgbOf(const harness::CellColor& color) {
  return {color.red, color.green, color.blue};
}

// How far apart two colours look: the largest difference of a component.
int Distance(const Rgb3& a, const Rgb3& b) {
  return std::max({std::abs(std::get<0>(a) - std::get<0>(b)),
                   std::abs(std::get<1>(a) - std::get<1>(b)),
                   std::abs(std::get<2>(a) - std::get<2>(b))});
}

// The braille cells' foregrounds in columns [left, right) of the sheet, by
// how many cells have each.
std::map<Rgb3, int> DotColors(const harness::TerminalModel& screen, const SheetRows& sheet,
                              int left, int right) {
  std::map<Rgb3, int> counts;
  for (int row = sheet.title; row <= sheet.last; ++row)
    for (int column = left; column < right; ++column)
      if (IsBraille(screen.At(column, row))) ++counts[RgbOf(screen.Foreground(column, row))];
  return counts;
}

int ColumnOf(const harness::TerminalModel& screen, const SheetRows& sheet,
             const std::string& text) {
  for (int row = sheet.title; row <= sheet.last; ++row) {
    const std::string line = screen.Row(row);
    const std::size_t at = line.find(text);
    if (at == std::string::npos) continue;
    // Columns are characters, not bytes.
    int column = 0;
    for (std::size_t i = 0; i < at; ++i) column += (line[i] & 0xC0) != 0x80;
    return column;
  }
  return -1;
}

// At 8, 16 and 256 colours, the dots stand out from the ground, and each
// pattern has a colour of its own (one the other diagram and the grid do
// not have) on many cells, not only where it leaves the grid.
TEST(PlotOnTerminal, CurvesInCellsStandOutInTheirOwnColoursAtEveryColourCount) {
  if (!Nec2cInstalled()) GTEST_SKIP() << "SKIP: nec2c is not installed";
  for (const char* term : {"xterm", "xterm-16color", "xterm-256color", "screen", "tmux-256color"}) {
    SCOPED_TRACE(term);
    const PlotRun run = PlotOn(harness::Tmux(), std::string("TERM=") + term + "; export TERM\n");
    const harness::TerminalModel& screen = run.terminal.screen;
    const SheetRows sheet = FindSheet(screen);
    ASSERT_GE(sheet.title, 0);
    // The ground: behind the blank after the title.
    const Rgb3 ground = RgbOf(screen.Background(79, sheet.title));
    for (int row = sheet.title; row <= sheet.last; ++row)
      for (int column = 0; column < 80; ++column)
        if (IsBraille(screen.At(column, row))) {
          ASSERT_GE(Distance(RgbOf(screen.Foreground(column, row)), ground), 0x60)
              << "dots at " << column << ", " << row << " hardly differ from the ground";
          ASSERT_EQ(RgbOf(screen.Background(column, row)), ground);
        }
    const int e = ColumnOf(screen, sheet, "E-Ebene"), h = ColumnOf(screen, sheet, "H-Ebene");
    const int charts = ColumnOf(screen, sheet, "Gewinn (dBi)");
    ASSERT_TRUE(e >= 0 && h > e && charts > h) << e << " " << h << " " << charts;
    const std::map<Rgb3, int> left = DotColors(screen, sheet, 0, (e + h) / 2 + 4);
    const std::map<Rgb3, int> right = DotColors(screen, sheet, (e + h) / 2 + 4, charts - 1);
    const auto own = [](const std::map<Rgb3, int>& mine, const std::map<Rgb3, int>& other) {
      int most = 0;
      for (const auto& [color, count] : mine)
        if (!other.contains(color)) most = std::max(most, count);
      return most;
    };
    EXPECT_GE(own(left, right), 20) << "the E-plane's own colour";
    EXPECT_GE(own(right, left), 20) << "the H-plane's own colour";
    ExpectGivenBack(run);
  }
}

// Every run of characters in the sheet is a word or figure of its own:
// where two labels meet ("0 dBi30°", "12.530") the run is none of these.
TEST(PlotOnTerminal, LabelsInCellsNeverRunIntoEachOtherAndTheHeaderFitsTheWidth) {
  if (!Nec2cInstalled()) GTEST_SKIP() << "SKIP: nec2c is not installed";
  const PlotRun run = PlotOn(harness::Tmux());
  const harness::TerminalModel& screen = run.terminal.screen;
  const SheetRows sheet = FindSheet(screen);
  ASSERT_GE(sheet.title, 0);
  std::string header;
  for (int row = sheet.title; row < sheet.title + 4; ++row) header += screen.Row(row) + " ";
  for (const char* figure : {"Gewinn [0-9.]+ dBi,", "Vor-Rück-Verhältnis [0-9.]+ dB,",
                             "Z = [0-9.]+ [-+] j[0-9.]+ Ω,", "SWR [0-9]+[.][0-9]{2}"})
    EXPECT_TRUE(std::regex_search(header, std::regex(figure))) << figure << " in " << header;
  const std::regex word(
      "-?[0-9]+([.][0-9]+)?(°|,|:)?|[(]?[A-Za-zäöüÄÖÜß0-9./"
      "-]+[)]?[,:;]?|\\(-3|=|\\+|-|Ω,?|dB\\):?");
  for (int row = sheet.title; row <= sheet.last; ++row) {
    std::string text;
    const auto check = [&] {
      if (!text.empty()) {
        EXPECT_TRUE(std::regex_match(text, word))
            << "'" << text << "' in row " << row << ": " << screen.Row(row);
      }
      text.clear();
    };
    for (int column = 0; column < screen.Columns(); ++column) {
      const char32_t c = screen.At(column, row);
      if (c == U' ' || IsBraille(c)) {
        check();
      } else if (c != 0) {
        std::string utf8;
        // One character of the row as UTF-8.
        if (c < 0x80) {
          utf8 = static_cast<char>(c);
        } else if (c < 0x800) {
          utf8 = {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
        } else {
          utf8 = {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                  static_cast<char>(0x80 | (c & 0x3F))};
        }
        text += utf8;
      }
    }
    check();
  }
  // The whole sheet stays on the screen with the row below it for the prompt.
  EXPECT_LE(sheet.last, screen.Rows() - 2);
  EXPECT_GE(sheet.title, 0);
  ExpectGivenBack(run);
}

// A larger window gets a larger sheet, up to its width and height.
TEST(PlotOnTerminal, ALargerWindowGetsALargerSheetInCells) {
  if (!Nec2cInstalled()) GTEST_SKIP() << "SKIP: nec2c is not installed";
  const PlotRun small = PlotOn(harness::Tmux());
  const PlotRun large = PlotOn(harness::Tmux(), "", {100, 50, 0, 0});
  const SheetRows largeSheet = FindSheet(large.terminal.screen);
  ASSERT_GE(largeSheet.title, 0);
  EXPECT_GE(largeSheet.last - largeSheet.title, 44);
  EXPECT_GT(harness::BrailleCells(large.terminal.screen),
            2 * harness::BrailleCells(small.terminal.screen));
  int widest = 0;
  for (int row = largeSheet.title; row <= largeSheet.last; ++row)
    widest =
        std::max(widest, static_cast<int>(large.terminal.screen.Row(row).find_last_not_of(' ')));
  EXPECT_GT(widest, 90);
  ExpectGivenBack(large);
}

// Without colours the curves are bold and solid, the grid plain: each
// diagram's pattern shows as bold dots.
TEST(PlotOnTerminal, WithoutColoursTheCurvesAreBoldOverAPlainGrid) {
  if (!Nec2cInstalled()) GTEST_SKIP() << "SKIP: nec2c is not installed";
  const PlotRun run = PlotOn(harness::Tmux(), "TERM=vt100; export TERM\n");
  const harness::TerminalModel& screen = run.terminal.screen;
  const SheetRows sheet = FindSheet(screen);
  ASSERT_GE(sheet.title, 0) << ScreenText(screen);
  int bold = 0, plain = 0;
  for (int row = sheet.title; row <= sheet.last; ++row)
    for (int column = 0; column < 80; ++column)
      if (IsBraille(screen.At(column, row))) ++(screen.Attributes(column, row).bold ? bold : plain);
  EXPECT_GE(bold, 60);
  EXPECT_GE(plain, 60);
  ExpectGivenBack(run);
}

}  // namespace
}  // namespace antcalc
