// The dish calculator's result screens: the depth table under the inputs,
// scrolling inside the frame, and the gain screen.
#include <gtest/gtest.h>

#include "harness/program_run.h"
#include "screen/parabola_script.h"

namespace antcalc {
namespace {

using test::ExpectScreen;
using test::kOpenCalculator;
using test::RunProgram;
using test::TextAt;
using test::Values;

// The number of screen cells a UTF-8 text takes.
int Cells(std::string_view utf8) {
  int cells = 0;
  // In UTF-8 the bytes after the first of a character have the form 10xxxxxx; leaving them out
  // counts characters. "beträgt" has 8 bytes but gives 7, because "ä" takes two.
  for (char ch : utf8) cells += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
  return cells;
}

// Answers S to the output question and stops there, so Last() shows the finished table with the
// gain question waiting.
test::ProgramRun ShowTable(std::string_view diameter, std::string_view focalLength,
                           std::string_view frequency) {
  return RunProgram(std::string(kOpenCalculator) + Values(diameter, focalLength, frequency) +
                    "S\r");
}

TEST(ParabolaScreens, TheTableStandsUnderTheInputsWithTheGainQuestion) {
  test::ProgramRun run = ShowTable("0.5", "0.5", "1296");
  ASSERT_FALSE(run.ended);
  EXPECT_EQ(test::QuestionOf(run.Last()), "gain");
  ExpectScreen(run.Last(), "parabola_table_small");
  // Three full lines on screen rows 11 to 13, truncated depths.
  EXPECT_EQ(TextAt(run.Last(), 2, 11, 63),
            "              0 cm        0.00 cm           5 cm        0.12 cm");
  EXPECT_EQ(TextAt(run.Last(), 2, 13, 63),
            "             20 cm        2.00 cm          25 cm        3.12 cm");
  // Six rows need three lines, so the row below them must still be blank.
  EXPECT_EQ(TextAt(run.Last(), 2, 14, 63), std::string(63, ' '));
}

TEST(ParabolaScreens, ALastEvenRowStandsAloneInTheLeftHalf) {
  test::ProgramRun run = ShowTable("0.4", "0.5", "1296");
  EXPECT_EQ(TextAt(run.Last(), 2, 13, 63),
            "             20 cm        2.00 cm                              ");
}

// The radius of 125 cm gives 125 / 5 + 1 = 26 rows, that is 13 lines on screen rows 11 to 23.
// Ending the last line moves on to row 24, which is still inside the frame, so the title stays on
// row 2.
TEST(ParabolaScreens, TheTwentySixRowsOfA25MetreDishDoNotScroll) {
  test::ProgramRun run = ShowTable("2.5", "1", "1296");
  ExpectScreen(run.Last(), "parabola_table_2_5m");
  EXPECT_EQ(TextAt(run.Last(), 15, 2, 45), "Berechnung der Werte eines Parabol-Reflektors");
  EXPECT_EQ(TextAt(run.Last(), 44, 23, 21), "125 cm       39.06 cm");
}

// The radius of 137.5 cm gives 28 rows, 0 to 135 cm, in 14 lines on screen rows 11 to 24. Ending
// the line on row 24 scrolls the window once: the last line moves up to row 23, row 24 becomes
// blank, and the underline takes the title's place on row 2.
TEST(ParabolaScreens, A275MetreDishScrollsInsideTheFrameByOneLine) {
  test::ProgramRun run = ShowTable("2.75", "1", "1296");
  ExpectScreen(run.Last(), "parabola_table_2_75m");
  // The title has left the window; the frame stays as it was.
  EXPECT_EQ(TextAt(run.Last(), 15, 2, 45), "=============================================");
  EXPECT_EQ(TextAt(run.Last(), 2, 23, 33), "            130 cm       42.25 cm");
  EXPECT_EQ(TextAt(run.Last(), 2, 24, 20), std::string(20, ' '));
  // Only the area between the sides may scroll, so both sides must be unbroken over its full
  // height.
  for (int row = 2; row <= 24; ++row) {
    EXPECT_EQ(TextAt(run.Last(), 1, row, 1), "║") << row;
    EXPECT_EQ(TextAt(run.Last(), 79, row, 1), "║") << row;
  }
}

TEST(ParabolaScreens, TheLargestTableIsListedToItsLastRow) {
  // 20001 rows: the table scrolls through 10000 lines and ends with row 20000.
  test::ProgramRun run = ShowTable("2000", "1", "1296");
  ASSERT_EQ(test::QuestionOf(run.Last()), "gain");
  // The depth is the squared distance over four times the focal length, all in cm: 99995 * 99995 /
  // 400 = 24997500.0625, shown as 24997500.06. The lone last row does not end its line, so it
  // stays on row 24 instead of scrolling up to row 23 as a full line does.
  EXPECT_EQ(TextAt(run.Last(), 2, 23, 63),
            "          99990 cm 24995000.25 cm       99995 cm 24997500.06 cm");
  EXPECT_EQ(TextAt(run.Last(), 2, 24, 33), "         100000 cm 25000000.00 cm");
  EXPECT_EQ(TextAt(run.Last(), 1, 24, 1), "║");
  EXPECT_EQ(TextAt(run.Last(), 79, 2, 1), "║");
}

TEST(ParabolaScreens, NToTheGainQuestionLeadsToTheDiagramQuestionOnTheTable) {
  test::ProgramRun run =
      RunProgram(std::string(kOpenCalculator) + Values("0.5", "0.5", "1296") + "S\rN");
  EXPECT_EQ(test::QuestionOf(run.Last()), "graphic");
  EXPECT_EQ(TextAt(run.Last(), 2, 13, 18), "             20 cm");
}

TEST(ParabolaScreens, TheGainScreenShowsGainAndBeamWidth) {
  test::ProgramRun run =
      RunProgram(std::string(kOpenCalculator) + Values("0.5", "0.5", "1296") + "S\rJ");
  ASSERT_EQ(test::QuestionOf(run.Last()), "gain screen further");
  ExpectScreen(run.Last(), "parabola_gain");
  const std::string_view gain = "Der Gewinn beträgt: 14.0 dB gegenüber einem isotropen Strahler. ";
  const std::string_view beamWidth = "Die Strahlungskeule hat eine Öffnungswinkel von 32.9 Grad ";
  // The length is given in screen cells; the byte length of the text would be too large because of
  // its umlauts.
  EXPECT_EQ(TextAt(run.Last(), 8, 9, Cells(gain)), gain);
  EXPECT_EQ(TextAt(run.Last(), 8, 11, Cells(beamWidth)), beamWidth);
  EXPECT_EQ(test::AttributeAt(run.Last(), 8, 9), 0x1E);
}

TEST(ParabolaScreens, AGainUnderTenFillsItsFieldAndANegativeOneWidensIt) {
  struct Case {
    std::string_view diameter, frequency, shown;
  };
  // "7.3" is three characters wide and "-0.0" is four, and in both cases a single blank stands
  // before "dB". A gain just below zero keeps its minus sign even when its digits come out as
  // zero.
  for (const Case& c : {Case{"0.2", "1500", "Der Gewinn beträgt: 7.3 dB gegenüber"},
                        Case{"0.1", "1296", "Der Gewinn beträgt: -0.0 dB gegenüber"}}) {
    test::ProgramRun run =
        RunProgram(std::string(kOpenCalculator) + Values(c.diameter, "0.5", c.frequency) + "S\rJ");
    EXPECT_EQ(TextAt(run.Last(), 8, 9, Cells(c.shown)), c.shown);
  }
}

}  // namespace
}  // namespace antcalc
