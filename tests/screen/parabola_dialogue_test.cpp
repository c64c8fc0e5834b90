// The dish calculator's dialogue: the input screen, the refusals of the typed
// values and of the output choice, and the order of questions when passes
// nest.
#include <gtest/gtest.h>

#include <algorithm>

#include "console/console.h"
#include "console/keyboard.h"
#include "console/line_input.h"
#include "harness/program_run.h"
#include "screen/parabola_script.h"

namespace antcalc {
namespace {

using test::CursorColumnOf;
using test::CursorRowOf;
using test::ExpectScreen;
using test::kOpenCalculator;
using test::QuestionsAsked;
using test::RunProgram;
using test::TextAt;
using test::Values;

using Questions = std::vector<std::string>;

// The hint on row 24, from column 3 up to the frame, without trailing blanks.
std::string Hint(const ScreenBuffer& screen) {
  std::string hint = TextAt(screen, 3, 24, 76);
  return hint.erase(hint.find_last_not_of(' ') + 1);
}

TEST(ParabolaDialogue, TheInputScreenShowsTitleAndPromptsInTheFrameColours) {
  test::ProgramRun run = RunProgram(std::string(kOpenCalculator) + Values("0.5", "0.5", "1296"));
  ASSERT_FALSE(run.ended);
  const ScreenBuffer& screen = run.Last();
  ExpectScreen(screen, "parabola_input");
  EXPECT_EQ(CursorColumnOf(screen), 64);
  EXPECT_EQ(CursorRowOf(screen), 8);
  EXPECT_EQ(test::AttributeAt(screen, 15, 2), 0x1E);
  EXPECT_EQ(test::AttributeAt(screen, 60, 5), 0x1E);  // the echo of the diameter
}

TEST(ParabolaDialogue, TheDiagramOpensTheCalculatorBeforeTheFirstPrompt) {
  // The diagram takes one key; only then does the diameter question wait.
  test::ProgramRun run = RunProgram("1\r");
  ASSERT_FALSE(run.ended);
  EXPECT_EQ(run.pictures.size(), 1u);
  run = RunProgram(kOpenCalculator);
  EXPECT_EQ(test::QuestionOf(run.Last()), "diameter");
}

struct RefusedEntry {
  std::string_view before;  // values accepted before, each with its Enter
  std::string_view entry;
  int row;     // of the question that refuses it
  int column;  // where its field begins
  std::string_view hint;
};

TEST(ParabolaDialogue, ValuesWithoutAResultAreRefusedAtTheirOwnQuestion) {
  const RefusedEntry refusals[] = {
      {"", "0", 5, 60, kPositiveHint},
      {"", "-2.5", 5, 60, kPositiveHint},
      {"", "2,5", 5, 60, kRealHint},
      {"", "1e400", 5, 60, kRangeHint},
      {"", "2000.1", 5, 60, kRangeHint},  // a depth table beyond 20001 rows
      {"", "1e300", 5, 60, kRangeHint},
      // The beam width beyond the reals even at 1 MHz: no frequency could
      // be accepted after it.
      {"", "1e-320", 5, 60, kRangeHint},
      {"0.5\r", "0", 6, 47, kPositiveHint},
      {"0.5\r", "-0.5", 6, 47, kPositiveHint},
      {"0.5\r", "1e308", 6, 47, kRangeHint},    // FocalLengthCm beyond the reals
      {"0.5\r", "1e-320", 6, 47, kRangeHint},   // the depth at 25 cm beyond the reals
      {"2000\r", "1e-305", 6, 47, kRangeHint},  // the depth at 1 km beyond the reals
      {"0.5\r0.5\r", "0", 7, 41, kPositiveHint},
      {"0.5\r0.5\r", "-1296", 7, 41, kPositiveHint},
      {"0.5\r0.5\r", "x", 7, 41, kRealHint},
      {"1e-300\r0.5\r", "1e-300", 7, 41, kRangeHint},  // the beam width beyond the reals
      {"0.5\r0.5\r", "1e-320", 7, 41, kRangeHint},     // the beam width beyond the reals
  };
  for (const RefusedEntry& refusal : refusals) {
    std::string keys = std::string(kOpenCalculator) + std::string(refusal.before) +
                       std::string(refusal.entry) + "\r";
    test::ProgramRun run = RunProgram(keys);
    ASSERT_FALSE(run.ended) << refusal.entry;
    const ScreenBuffer& screen = run.Last();
    EXPECT_EQ(Hint(screen), refusal.hint) << refusal.entry;
    EXPECT_EQ(TextAt(screen, refusal.column, refusal.row, 10), std::string(10, ' '))
        << refusal.entry;
    EXPECT_EQ(CursorColumnOf(screen), refusal.column) << refusal.entry;
    EXPECT_EQ(CursorRowOf(screen), refusal.row) << refusal.entry;
  }
}

TEST(ParabolaDialogue, ARefusedValueCanBeTypedAgainAndTheHintGoes) {
  test::ProgramRun run =
      RunProgram(std::string(kOpenCalculator) + "0\r" + Values("0.5", "0.5", "1296"));
  ASSERT_FALSE(run.ended);
  EXPECT_EQ(test::QuestionOf(run.Last()), "output");
  EXPECT_EQ(TextAt(run.Last(), 60, 5, 3), "0.5");
  EXPECT_EQ(TextAt(run.Last(), 3, 24, 20), std::string(20, ' '));
}

TEST(ParabolaDialogue, ExtremeValuesAreRefusedOrGiveOnlyFiniteResults) {
  const std::string_view extremes[] = {"1e-300", "1e-10", "1", "1e10", "1e300"};
  for (std::string_view diameter : extremes)
    for (std::string_view focalLength : extremes)
      for (std::string_view frequency : extremes) {
        std::string keys =
            std::string(kOpenCalculator) + Values(diameter, focalLength, frequency) + "D\r";
        test::ProgramRun run = RunProgram(keys);
        std::string label =
            std::string(diameter) + " " + std::string(focalLength) + " " + std::string(frequency);
        bool refused = false;
        for (const ScreenBuffer& screen : run.screens)
          if (test::TextAt(screen, 3, 24, 9) == "Der Wert ") refused = true;
        if (refused) {
          EXPECT_EQ(run.printer, "") << label;
          continue;
        }
        // The report holds every result: the gain, the beam width, all depths.
        EXPECT_NE(run.printer.find("Grad"), std::string::npos) << label;
        EXPECT_EQ(run.printer.find("Inf"), std::string::npos) << label;
        EXPECT_EQ(run.printer.find("NaN"), std::string::npos) << label;
      }
  // The smallest dish with the shortest focus and the highest frequency is a
  // result, as is the largest table with the longest focus.
  for (std::string_view values : {"1e-300\r1e-300\r1e300\r", "2000\r1e300\r1e300\r"}) {
    test::ProgramRun run = RunProgram(std::string(kOpenCalculator) + std::string(values) + "D\r");
    EXPECT_EQ(test::QuestionOf(run.Last()), "graphic") << values;
    EXPECT_EQ(run.printer.find("Inf"), std::string::npos) << values;
  }
}

TEST(ParabolaDialogue, AWrongOutputChoiceIsErasedAndAskedAgainInPlace) {
  std::string keys = std::string(kOpenCalculator) + Values("0.5", "0.5", "1296");
  test::ProgramRun before = RunProgram(keys);
  // A wrong letter, an empty line, and a line long enough to run over the
  // frame onto the next row.
  for (std::string_view wrong : {"x", "", "Q plus a long line that runs over the frame"}) {
    test::ProgramRun run = RunProgram(keys + std::string(wrong) + "\r");
    ASSERT_FALSE(run.ended) << wrong;
    EXPECT_EQ(test::ScreenText(run.Last()), test::ScreenText(before.Last())) << wrong;
    EXPECT_EQ(CursorColumnOf(run.Last()), 64) << wrong;
    EXPECT_EQ(CursorRowOf(run.Last()), 8) << wrong;
  }
  // After two wrong answers the right one is taken; the rest of its line is
  // dropped.
  test::ProgramRun run = RunProgram(keys + "a\r\rs and more\r");
  EXPECT_EQ(test::QuestionOf(run.Last()), "gain");
}

struct OnePass {
  std::string_view keys;  // after the values, from the output choice on
  std::string_view why;
};

TEST(ParabolaDialogue, APassAsksItsQuestionsInTurnInEitherCaseAndPastStrayKeys) {
  const OnePass passes[] = {
      // s, j to the gain question, n on the gain screen, j to the diagram
      // (one key for it), n in the closing box.
      {"s\rjnj n", "lower case answers count like upper case"},
      // x and F1 at the gain question, the gain screen and the diagram
      // question; x at the closing box, which is built anew.
      {"S\rx{F1}Jx{F1}Nx{F1}NxN", "keys other than J or N are ignored at each question"},
      {"S\rJNNN", "N on the gain screen asks about a further calculation twice"},
  };
  for (const OnePass& pass : passes) {
    test::ProgramRun run = RunProgram(std::string(kOpenCalculator) + Values("0.5", "0.5", "1296") +
                                      std::string(pass.keys));
    ASSERT_FALSE(run.ended) << pass.why;
    EXPECT_EQ(QuestionsAsked(run),
              (Questions{"menu", "diameter", "focal length", "frequency", "output", "gain",
                         "gain screen further", "graphic", "closing box", "end program"}))
        << pass.why;
    // The diagram question stands on the gain screen.
    for (const ScreenBuffer& screen : run.screens)
      if (test::QuestionOf(screen) == "graphic") {
        EXPECT_EQ(TextAt(screen, 20, 3, 40), "Gewinn und Öffnungswinkel des Reflektors")
            << pass.why;
      }
  }
  // A lower case d prints the report.
  test::ProgramRun printed =
      RunProgram(std::string(kOpenCalculator) + Values("0.5", "0.5", "1296") + "d\r");
  EXPECT_EQ(test::QuestionOf(printed.Last()), "graphic");
  EXPECT_NE(printed.printer, "");
}

TEST(ParabolaDialogue, AnOuterPassResumesAfterTheNestedOneWithItsOwnQuestions) {
  test::ProgramRun run = RunProgram(std::string(kOpenCalculator) + Values("0.5", "0.5", "1296") +
                                    "S\rJJ" + Values("1", "1", "1296") + "D\rNNNN");
  ASSERT_FALSE(run.ended);
  EXPECT_EQ(QuestionsAsked(run),
            (Questions{"menu", "diameter", "focal length", "frequency", "output", "gain",
                       "gain screen further", "diameter", "focal length", "frequency", "output",
                       "graphic", "closing box", "graphic", "closing box", "end program"}));
  // Pass 1 asks about the diagram over pass 2's closing screen.
  int graphics = 0;
  for (const ScreenBuffer& screen : run.screens)
    if (test::QuestionOf(screen) == "graphic" && ++graphics == 2) {
      EXPECT_EQ(TextAt(screen, 25, 10, 31), test::kClosingQuestion);
      EXPECT_EQ(TextAt(screen, 20, 8, 1), "╔");
    }
  EXPECT_EQ(graphics, 2);
}

TEST(ParabolaDialogue, JInTheClosingBoxStartsAPassThatEndsTheStartingOne) {
  test::ProgramRun run = RunProgram(std::string(kOpenCalculator) + Values("0.5", "0.5", "1296") +
                                    "D\rNJ" + Values("1", "1", "1296") + "D\rNN");
  ASSERT_FALSE(run.ended);
  EXPECT_EQ(QuestionsAsked(run),
            (Questions{"menu", "diameter", "focal length", "frequency", "output", "graphic",
                       "closing box", "diameter", "focal length", "frequency", "output", "graphic",
                       "closing box", "end program"}));
  // A pass after the first begins at its screen, without the diagram.
  EXPECT_EQ(test::ScreenText(run.screens.back()).find("Grafische"), std::string::npos);
}

TEST(ParabolaDialogue, MorePassesOpenThanTheBoundEndsWithFault202) {
  std::string keys(kOpenCalculator);
  for (int pass = 0; pass <= 400; ++pass) keys += Values("0.5", "0.5", "1296") + "S\rJJ";
  test::ProgramRun run = RunProgram(keys);
  ASSERT_TRUE(run.ended);
  EXPECT_EQ(run.end.status, 202);
  EXPECT_EQ(run.end.message.rfind("Runtime error 202 at ", 0), 0u) << run.end.message;
  // 400 passes were open, each at its gain screen; the 401st never began.
  Questions asked = QuestionsAsked(run);
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "gain screen further"), 400);
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "diameter"), 400);
}

TEST(ParabolaDialogue, FourHundredOpenPassesStillWork) {
  // The bound itself is reachable: 400 nested passes, unwound by N in the
  // closing boxes.
  std::string keys(kOpenCalculator);
  for (int pass = 0; pass < 399; ++pass) keys += Values("0.5", "0.5", "1296") + "D\rNJ";
  keys += Values("0.5", "0.5", "1296") + "D\rNN";
  test::ProgramRun run = RunProgram(keys);
  ASSERT_FALSE(run.ended);
  EXPECT_EQ(test::QuestionOf(run.Last()), "end program");
}

}  // namespace
}  // namespace antcalc
