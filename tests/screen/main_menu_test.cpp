// The main menu, the exit question and the ways out of the program.
#include <gtest/gtest.h>

#include "harness/program_run.h"

namespace antcalc {
namespace {

using test::AttributeAt;
using test::ExpectScreen;
using test::RunProgram;
using test::TextAt;

// Plays typed keys through the whole program and checks the screens it leaves and the way it ends.
// The tests hand a key string to RunProgram and read the ProgramRun that comes back: its screens,
// whether the program ended, and with what status and message. When the keys run out while the
// program still waits for input, ended stays false and Last() is the screen it waits on. TextAt
// and AttributeAt count columns and rows from 1, while the cursor fields and ScreenBuffer::At
// count from 0, hence the + 1 and - 1 in the checks.
constexpr std::string_view kQuestion = " Programm beenden ? ";

// The question fills the 20 cells from column 29 to 48 on row 10, blanks at both ends included, so
// one that is shifted or partly drawn does not count.
bool ShowsExitQuestion(const ScreenBuffer& screen) {
  return TextAt(screen, 29, 10, 20) == kQuestion;
}

TEST(MainMenu, IsDrawnYellowOnBlueAtItsCells) {
  test::ProgramRun run = RunProgram("");
  ASSERT_FALSE(run.ended);
  const ScreenBuffer& menu = run.Last();
  ExpectScreen(menu, "main_menu");
  EXPECT_EQ(AttributeAt(menu, 1, 1), 0x1E);    // frame
  EXPECT_EQ(AttributeAt(menu, 26, 6), 0x1E);   // menu text
  EXPECT_EQ(AttributeAt(menu, 40, 20), 0x1F);  // the blue screen
  EXPECT_EQ(AttributeAt(menu, 80, 25), 0x1F);  // column 80 is outside the frame
  EXPECT_EQ(menu.cursorColumn + 1, 53);
  EXPECT_EQ(menu.cursorRow + 1, 12);
}

TEST(MainMenu, TheTypedChoiceEchoesInTheFrameColours) {
  test::ProgramRun run = RunProgram("7");
  EXPECT_EQ(TextAt(run.Last(), 53, 12, 1), "7");
  EXPECT_EQ(AttributeAt(run.Last(), 53, 12), 0x1E);
}

TEST(MainMenu, ZeroEndsAtOnceWithStatusOne) {
  test::ProgramRun run = RunProgram("0\r");
  ASSERT_TRUE(run.ended);
  EXPECT_EQ(run.end.status, 1);
  EXPECT_EQ(run.end.message, "");
  // Looks through all recorded screens, since a question that came and went before the end would
  // not show in Last().
  for (const ScreenBuffer& screen : run.screens) EXPECT_FALSE(ShowsExitQuestion(screen));
}

TEST(MainMenu, OtherNumbersGoStraightToTheExitQuestion) {
  // Cut to 16 bits, 65536 and 65537 would become 0 and 1, the choices that end the program and
  // open the calculator, so they show that the number is taken whole. Text after a blank is
  // dropped, as in "12 abc", and blanks in front are skipped.
  for (std::string_view choice : {"3", "-1", "99", "65536", "65537", "12 abc", "$10", "  4"}) {
    test::ProgramRun run = RunProgram(std::string(choice) + "\r");
    ASSERT_FALSE(run.ended) << choice;
    EXPECT_TRUE(ShowsExitQuestion(run.Last())) << choice;
  }
}

TEST(MainMenu, TheExitQuestionIsBlackOnGreyInTheBox) {
  test::ProgramRun run = RunProgram("9\r");
  ExpectScreen(run.Last(), "exit_question");
  EXPECT_EQ(AttributeAt(run.Last(), 29, 10), 0x70);
  EXPECT_EQ(AttributeAt(run.Last(), 48, 10), 0x70);
  EXPECT_EQ(AttributeAt(run.Last(), 20, 8), 0x1E);
  EXPECT_EQ(run.Last().cursorColumn + 1, 49);  // just behind the question
}

TEST(MainMenu, JAtTheQuestionEndsWithStatusZeroOnABlackScreen) {
  for (std::string_view yes : {"J", "j"}) {
    test::ProgramRun run = RunProgram("9\r" + std::string(yes));
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.end.status, 0);
    const ScreenBuffer& last = run.Last();
    for (int row = 1; row <= 25; ++row)
      for (int column = 1; column <= 80; ++column) {
        // ASSERT stops at the first wrong cell instead of reporting up to 2000 of them.
        ASSERT_EQ(last.At(column - 1, row - 1), (Cell{' ', 0x0F}));
      }
    EXPECT_EQ(last.cursorColumn, 0);
    EXPECT_EQ(last.cursorRow, 0);
  }
}

TEST(MainMenu, AnyOtherKeyAtTheQuestionRedrawsTheMenu) {
  for (std::string_view key : {"N", "{Enter}", "{Esc}", "{F1}", "x"}) {
    test::ProgramRun run = RunProgram("9\r" + std::string(key));
    ASSERT_FALSE(run.ended) << key;
    EXPECT_EQ(test::ScreenText(run.Last()), test::ScreenText(run.screens.front())) << key;
  }
}

TEST(MainMenu, ANonNumberIsRefusedAndTheMenuAsksAgain) {
  // "12345x" covers columns 53 to 58 and so runs over the box side in column 56, which must be
  // drawn again before the next try.
  for (std::string_view entry : {"1x", "1,0", "abc", "12345x", "$G"}) {
    test::ProgramRun run = RunProgram(std::string(entry) + "\r");
    ASSERT_FALSE(run.ended) << entry;
    const ScreenBuffer& screen = run.Last();
    EXPECT_EQ(TextAt(screen, 53, 12, 4), "   ║") << entry;  // the box side comes back
    EXPECT_EQ(TextAt(screen, 3, 24, 30), "Bitte eine ganze Zahl eingeben") << entry;
    EXPECT_EQ(screen.cursorColumn + 1, 53);
    EXPECT_EQ(screen.cursorRow + 1, 12);
  }
  // Once accepted, the hint is gone.
  test::ProgramRun run = RunProgram("1x\r5\r");
  EXPECT_TRUE(ShowsExitQuestion(run.Last()));
}

TEST(MainMenu, AWholeNumberBeyondTheRangeIsOutOfRangeNotAnError) {
  // 2147483648 is one more than the largest signed 32-bit number, and $80000000 is the same value
  // in hexadecimal.
  for (std::string_view entry : {"2147483648", "-99999999999", "$80000000"}) {
    test::ProgramRun run = RunProgram(std::string(entry) + "\r");
    ASSERT_FALSE(run.ended) << entry;
    EXPECT_EQ(TextAt(run.Last(), 3, 24, 41), "Der Wert ist außerhalb des Rechenbereichs") << entry;
  }
}

TEST(MainMenu, EnterAloneLeavesTheCursorInTheField) {
  test::ProgramRun run = RunProgram("\r\r");
  EXPECT_EQ(run.Last().cursorColumn + 1, 53);
  EXPECT_EQ(run.Last().cursorRow + 1, 12);
  EXPECT_EQ(TextAt(run.Last(), 1, 13, 1), "║");
}

TEST(MainMenu, CtrlBreakEndsWith255AfterCaretC) {
  test::ProgramRun run = RunProgram("4{Break}");
  ASSERT_TRUE(run.ended);
  EXPECT_EQ(run.end.status, 255);
  EXPECT_EQ(run.end.message, "^C");
  EXPECT_EQ(TextAt(run.Last(), 53, 12, 3), "4^C");
}

TEST(MainMenu, WithoutColoursFramesAreWhiteOnBlack) {
  test::ProgramRun run = RunProgram("9\r", {.colors = false});
  EXPECT_EQ(AttributeAt(run.screens.front(), 1, 1), 0x0F);
  EXPECT_EQ(AttributeAt(run.screens.front(), 40, 20), 0x0F);
  EXPECT_EQ(AttributeAt(run.Last(), 29, 10), 0x70);
  EXPECT_EQ(AttributeAt(run.Last(), 20, 8), 0x0F);
}

}  // namespace
}  // namespace antcalc
