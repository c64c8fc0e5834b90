// The screens of the Yagi calculator: rules, data entry and result table.
#include <gtest/gtest.h>

#include <string>

#include "harness/program_run.h"

namespace antcalc {
namespace {

using test::AttributeAt;
using test::ExpectScreen;
using test::RunProgram;
using test::TextAt;

// Menu choice 2 and a key past the rules screen.
constexpr std::string_view kToEntry = "2\rx";

std::string ToResults(std::string_view frequency, std::string_view count) {
  return std::string(kToEntry) + std::string(frequency) + "\r" + std::string(count) + "\r";
}

std::string Blanks(int count) {
  return std::string(static_cast<std::size_t>(count), ' ');
}

int CursorColumn(const ScreenBuffer& screen) {
  return screen.cursorColumn + 1;
}
int CursorRow(const ScreenBuffer& screen) {
  return screen.cursorRow + 1;
}

TEST(YagiScreens, TheRulesScreenOpensTheCalculator) {
  test::ProgramRun run = RunProgram("2\r");
  ASSERT_FALSE(run.ended);
  const ScreenBuffer& rules = run.Last();
  ExpectScreen(rules, "yagi_rules");
  EXPECT_EQ(TextAt(rules, 7, 14, 68),
            "4. Der erste Direktor ist 5% kürzer als der Strahler. Jeder folgende");
  EXPECT_EQ(TextAt(rules, 7, 18, 67),
            "5. Die Direktor Abstände sind jeweils 110% des vorherigen Abstandes");
  EXPECT_EQ(TextAt(rules, 21, 25, 38), "═ Beliebige Taste zum Fortfahren ... ═");
  EXPECT_EQ(AttributeAt(rules, 7, 8), 0x1E);
}

TEST(YagiScreens, TheEntryScreenAsksForTheFrequencyThenTheCount) {
  test::ProgramRun atFrequency = RunProgram(kToEntry);
  ExpectScreen(atFrequency.Last(), "yagi_entry_frequency");
  EXPECT_EQ(CursorColumn(atFrequency.Last()), 50);
  EXPECT_EQ(CursorRow(atFrequency.Last()), 8);

  test::ProgramRun atCount = RunProgram(std::string(kToEntry) + "145\r");
  ExpectScreen(atCount.Last(), "yagi_entry_count");
  EXPECT_EQ(CursorColumn(atCount.Last()), 51);
  EXPECT_EQ(CursorRow(atCount.Last()), 11);
  EXPECT_EQ(AttributeAt(atCount.Last(), 50, 8), 0x1E);  // the echo in the frame colours
}

TEST(YagiScreens, TenElementsAt145MHz) {
  test::ProgramRun run = RunProgram(ToResults("145", "10"));
  const ScreenBuffer& results = run.Last();
  ExpectScreen(results, "yagi_results_10");
  EXPECT_EQ(TextAt(results, 13, 5, 53), "Der 10 Element-Yagi für   145 MHz hat folgende Werte:");
  // Labels from column 17, lengths from 34, spacings from 54, dashes from 55.
  EXPECT_EQ(TextAt(results, 17, 7, 45), "Reflektorlänge : 103.0 cm" + Blanks(12) + " 51.7 cm");
  EXPECT_EQ(TextAt(results, 17, 8, 45), "Strahlerlänge  :  98.1 cm" + Blanks(13) + "-------");
  EXPECT_EQ(TextAt(results, 17, 9, 45), "Direktor  1    :  93.2 cm" + Blanks(12) + " 41.4 cm");
  EXPECT_EQ(TextAt(results, 17, 16, 45), "Direktor  8    :  86.3 cm" + Blanks(12) + " 80.6 cm");
  EXPECT_EQ(TextAt(results, 2, 17, 77), Blanks(77));
  EXPECT_EQ(TextAt(results, 17, 23, 29), "Die Boomlänge beträgt 5.25 m.");
  EXPECT_EQ(TextAt(results, 26, 25, 27), "═ Grafische Darstellung ? ═");
  EXPECT_EQ(CursorColumn(results), 52);
  EXPECT_EQ(CursorRow(results), 25);
}

TEST(YagiScreens, ThreeElementsHaveOneDirectorRow) {
  test::ProgramRun run = RunProgram(ToResults("432", "3"));
  ExpectScreen(run.Last(), "yagi_results_3");
  EXPECT_EQ(TextAt(run.Last(), 17, 9, 17), "Direktor  1    : ");
  EXPECT_EQ(TextAt(run.Last(), 2, 10, 77), Blanks(77));
}

TEST(YagiScreens, FifteenElementsFillRowsNineToTwentyOne) {
  test::ProgramRun run = RunProgram(ToResults("50", "15"));
  ExpectScreen(run.Last(), "yagi_results_15");
  EXPECT_EQ(TextAt(run.Last(), 17, 21, 17), "Direktor 13    : ");
  EXPECT_EQ(TextAt(run.Last(), 2, 22, 77), Blanks(77));
}

// The radiator at 14 MHz is 1016.1 cm and widens its field by one column.
TEST(YagiScreens, ALengthOfAThousandCentimetresWidensItsField) {
  test::ProgramRun run = RunProgram(ToResults("14", "5"));
  ExpectScreen(run.Last(), "yagi_results_14mhz");
  EXPECT_EQ(TextAt(run.Last(), 34, 8, 9), "1016.1 cm");
  EXPECT_EQ(TextAt(run.Last(), 34, 7, 9), "1066.9 cm");
}

// The row-5 sentence shows the frequency without decimals.
TEST(YagiScreens, TheFrequencyIsRoundedToWholeMegahertz) {
  test::ProgramRun run = RunProgram(ToResults("145.6", "4"));
  EXPECT_EQ(TextAt(run.Last(), 13, 5, 33), "Der 4 Element-Yagi für   146 MHz ");
}

}  // namespace
}  // namespace antcalc
