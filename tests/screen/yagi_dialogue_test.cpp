// The flow of the Yagi calculator: repetition, the diagram question, and the
// refusal of answers it cannot compute with.
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/keyboard.h"
#include "console/line_input.h"
#include "harness/program_run.h"

namespace antcalc {
namespace {

using test::ExpectScreen;
using test::RunProgram;
using test::TextAt;

constexpr std::string_view kToEntry = "2\rx";
// One calculation up to the diagram question.
constexpr std::string_view kToDiagramQuestion = "2\rx145\r10\r";

std::string Script(std::string_view start, std::string_view rest) {
  return std::string(start) + std::string(rest);
}

std::string Blanks(int count) {
  return std::string(static_cast<std::size_t>(count), ' ');
}

bool ShowsRules(const ScreenBuffer& screen) {
  return TextAt(screen, 23, 6, 29) == "Konstruktions-Voraussetzungen";
}
bool ShowsFrequencyQuestion(const ScreenBuffer& screen) {
  return TextAt(screen, 20, 8, 30) == "Welche Mitten-Frequenz (MHz): " &&
         TextAt(screen, 20, 11, 30) == Blanks(30) && screen.cursorColumn + 1 == 50 &&
         screen.cursorRow + 1 == 8;
}
bool ShowsCountQuestion(const ScreenBuffer& screen) {
  return TextAt(screen, 20, 11, 30) == "Wieviel Elemente ( 3 - 15 ) : " &&
         screen.cursorColumn + 1 == 51 && screen.cursorRow + 1 == 11;
}
bool ShowsDiagramQuestion(const ScreenBuffer& screen) {
  return TextAt(screen, 27, 25, 25) == " Grafische Darstellung ? ";
}
bool ShowsAnotherCalculation(const ScreenBuffer& screen) {
  return TextAt(screen, 25, 10, 29) == " Noch eine Berechnung (J/N)? ";
}
bool ShowsExitQuestion(const ScreenBuffer& screen) {
  return TextAt(screen, 29, 10, 20) == " Programm beenden ? ";
}
std::string HintRow(const ScreenBuffer& screen) {
  std::string hint = TextAt(screen, 3, 24, 60);
  hint.erase(hint.find_last_not_of(' ') + 1);
  return hint;
}

TEST(YagiDialogue, TheConfirmQuestionStandsInABoxWithoutOuterFrame) {
  test::ProgramRun run = RunProgram(Script(kToDiagramQuestion, "N"));
  ExpectScreen(run.Last(), "yagi_another_calculation");
  EXPECT_TRUE(ShowsAnotherCalculation(run.Last()));
  EXPECT_EQ(TextAt(run.Last(), 1, 1, 1), " ");
  EXPECT_EQ(TextAt(run.Last(), 20, 8, 1), "╔");
}

TEST(YagiDialogue, AnyKeyButNStartsAnotherCalculationWithoutTheRules) {
  for (std::string_view key : {"J", "j", "x", "{Enter}", "{Esc}", "{F1}"}) {
    test::ProgramRun run = RunProgram(Script(kToDiagramQuestion, Script("N", key)));
    ASSERT_FALSE(run.ended) << key;
    EXPECT_TRUE(ShowsFrequencyQuestion(run.Last())) << key;
    EXPECT_EQ(TextAt(run.Last(), 50, 8, 10), Blanks(10)) << key;
  }
  // The rules were on screen once, before the first calculation only.
  test::ProgramRun twice = RunProgram(Script(kToDiagramQuestion, "NJ50\r4\r"));
  int rulesScreens = 0;
  for (const ScreenBuffer& screen : twice.screens) rulesScreens += ShowsRules(screen) ? 1 : 0;
  EXPECT_EQ(rulesScreens, 1);
  EXPECT_EQ(TextAt(twice.Last(), 13, 5, 5), "Der 4");
}

TEST(YagiDialogue, NEndsTheCalculatorAtTheMenusQuestion) {
  for (std::string_view key : {"N", "n"}) {
    test::ProgramRun run = RunProgram(Script(kToDiagramQuestion, Script("N", key)));
    ASSERT_FALSE(run.ended) << key;
    EXPECT_TRUE(ShowsExitQuestion(run.Last())) << key;
  }
  test::ProgramRun back = RunProgram(Script(kToDiagramQuestion, "NNx"));
  EXPECT_EQ(TextAt(back.Last(), 26, 8, 23), "2   UKW-Yagi-Berechnung");
}

TEST(YagiDialogue, OnlyJAndNAnswerTheDiagramQuestion) {
  test::ProgramRun before = RunProgram(kToDiagramQuestion);
  for (std::string_view key : {"x", "{Enter}", "{Esc}", "{F1}", "1", " "}) {
    test::ProgramRun run = RunProgram(Script(kToDiagramQuestion, key));
    ASSERT_FALSE(run.ended) << key;
    EXPECT_EQ(test::ScreenText(run.Last()), test::ScreenText(before.Last())) << key;
    EXPECT_TRUE(ShowsDiagramQuestion(run.Last())) << key;
  }
  // N and n skip the diagram: the next key answers the confirm question.
  for (std::string_view key : {"N", "n"}) {
    test::ProgramRun run = RunProgram(Script(kToDiagramQuestion, Script(key, "N")));
    EXPECT_TRUE(ShowsExitQuestion(run.Last())) << key;
  }
  // J and j show the diagram, which takes one key before the confirm question.
  for (std::string_view key : {"J", "j"}) {
    test::ProgramRun shown = RunProgram(Script(kToDiagramQuestion, Script(key, "N")));
    EXPECT_TRUE(ShowsAnotherCalculation(shown.Last())) << key;
    test::ProgramRun after = RunProgram(Script(kToDiagramQuestion, Script(key, "kN")));
    EXPECT_TRUE(ShowsExitQuestion(after.Last())) << key;
  }
  // A refused key first, then J.
  test::ProgramRun late = RunProgram(Script(kToDiagramQuestion, "xqJkN"));
  EXPECT_TRUE(ShowsExitQuestion(late.Last()));
}

TEST(YagiDialogue, AFunctionOrCursorKeyClosesTheDiagramWhole) {
  // Its scan code must not answer the confirm question as "continue".
  for (std::string_view key : {"{Right}", "{F1}", "{PgDn}"}) {
    test::ProgramRun run = RunProgram(Script(kToDiagramQuestion, Script("j", key)));
    EXPECT_EQ(run.pictures.size(), 1u) << key;
    EXPECT_TRUE(ShowsAnotherCalculation(run.Last())) << key;
  }
}

TEST(YagiDialogue, AFrequencyThatIsNotANumberIsRefusedWithAHint) {
  for (std::string_view typed : {"1,5", "abc", "145MHz"}) {
    test::ProgramRun run = RunProgram(Script(kToEntry, Script(typed, "\r")));
    ASSERT_FALSE(run.ended) << typed;
    EXPECT_TRUE(ShowsFrequencyQuestion(run.Last())) << typed;
    EXPECT_EQ(TextAt(run.Last(), 50, 8, 10), Blanks(10)) << typed;
    EXPECT_EQ(HintRow(run.Last()), kRealHint) << typed;
  }
}

TEST(YagiDialogue, AFrequencyOfZeroOrLessIsRefused) {
  for (std::string_view typed : {"0", "-145", "-0", "0.0"}) {
    test::ProgramRun run = RunProgram(Script(kToEntry, Script(typed, "\r")));
    ASSERT_FALSE(run.ended) << typed;
    EXPECT_TRUE(ShowsFrequencyQuestion(run.Last())) << typed;
    EXPECT_EQ(HintRow(run.Last()), "Der Wert muss größer als 0 sein") << typed;
  }
}

// 1e-320 makes the wavelength infinite, 5e-304 only the boom of fifteen
// elements; the count is asked later, so the largest one decides.
TEST(YagiDialogue, AFrequencyWithResultsBeyondTheRangeIsRefused) {
  for (std::string_view typed : {"1e-320", "5e-304", "1e999"}) {
    test::ProgramRun run = RunProgram(Script(kToEntry, Script(typed, "\r")));
    ASSERT_FALSE(run.ended) << typed;
    EXPECT_TRUE(ShowsFrequencyQuestion(run.Last())) << typed;
    EXPECT_EQ(HintRow(run.Last()), "Der Wert ist außerhalb des Rechenbereichs") << typed;
  }
  // Accepted at last: the hint goes and the count is asked.
  test::ProgramRun run = RunProgram(Script(kToEntry, "1e-320\r145\r"));
  EXPECT_TRUE(ShowsCountQuestion(run.Last()));
  EXPECT_EQ(HintRow(run.Last()), "");
}

TEST(YagiDialogue, ACountThatIsNotAWholeNumberIsRefusedWithAHint) {
  for (std::string_view typed : {"3.5", "abc", "10x"}) {
    test::ProgramRun run = RunProgram(Script(kToEntry, Script("145\r", Script(typed, "\r"))));
    ASSERT_FALSE(run.ended) << typed;
    EXPECT_TRUE(ShowsCountQuestion(run.Last())) << typed;
    EXPECT_EQ(TextAt(run.Last(), 51, 11, 10), Blanks(10)) << typed;
    EXPECT_EQ(HintRow(run.Last()), kIntegerHint) << typed;
  }
}

// Out of 3 to 15 the count is typed again in a blank field, with no message;
// the whole echo goes, not only the first three columns.
TEST(YagiDialogue, ACountOutOfRangeClearsTheWholeField) {
  for (std::string_view typed : {"2", "16", "0", "-5", "65539", "65552", "1234567", "   0002"}) {
    test::ProgramRun run = RunProgram(Script(kToEntry, Script("145\r", Script(typed, "\r"))));
    ASSERT_FALSE(run.ended) << typed;
    EXPECT_TRUE(ShowsCountQuestion(run.Last())) << typed;
    EXPECT_EQ(TextAt(run.Last(), 51, 11, 28), Blanks(28)) << typed;
    EXPECT_EQ(TextAt(run.Last(), 79, 11, 1), "║") << typed;
    EXPECT_EQ(HintRow(run.Last()), "") << typed;
  }
  // A silent refusal also takes away the hint of an earlier one.
  test::ProgramRun run = RunProgram(Script(kToEntry, "145\rabc\r99\r"));
  EXPECT_EQ(HintRow(run.Last()), "");
  // The question still stands and takes the next count.
  test::ProgramRun accepted = RunProgram(Script(kToEntry, "145\r2\r16\r7\r"));
  EXPECT_TRUE(ShowsDiagramQuestion(accepted.Last()));
  EXPECT_EQ(TextAt(accepted.Last(), 13, 5, 5), "Der 7");
}

TEST(YagiDialogue, TheRestOfTheCountsLineIsDropped) {
  // "10 3": ten elements, and the 3 answers nothing later.
  test::ProgramRun accepted = RunProgram(Script(kToEntry, "145\r10 3\r"));
  EXPECT_EQ(TextAt(accepted.Last(), 13, 5, 6), "Der 10");
  test::ProgramRun next = RunProgram(Script(kToEntry, "145\r10 3\rNJ"));
  EXPECT_TRUE(ShowsFrequencyQuestion(next.Last()));
  EXPECT_EQ(TextAt(next.Last(), 50, 8, 10), Blanks(10));
  // Nor does it answer the menu once the calculator is left.
  test::ProgramRun menu = RunProgram(Script(kToEntry, "145\r10 1\rNNx"));
  EXPECT_EQ(TextAt(menu.Last(), 53, 12, 3), Blanks(3));
  EXPECT_EQ(menu.Last().cursorColumn + 1, 53);
  // "2 5": the 2 is refused with its whole line; the question waits afresh.
  test::ProgramRun refused = RunProgram(Script(kToEntry, "145\r2 5\r"));
  EXPECT_TRUE(ShowsCountQuestion(refused.Last()));
  EXPECT_EQ(TextAt(refused.Last(), 51, 11, 10), Blanks(10));
}

TEST(YagiDialogue, TheRestOfTheFrequencysLineIsDropped) {
  test::ProgramRun run = RunProgram(Script(kToEntry, "145 10\r"));
  EXPECT_TRUE(ShowsCountQuestion(run.Last()));
  EXPECT_EQ(TextAt(run.Last(), 51, 11, 10), Blanks(10));
}

}  // namespace
}  // namespace antcalc
