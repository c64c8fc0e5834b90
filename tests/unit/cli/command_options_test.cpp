#include "cli/command_options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>

#include "cli/message_text.h"

namespace antcalc {
namespace {

using Outcome = RequestOutcome;

TEST(CommandOptions, ValuesAndOptionsInAnyOrder) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> values;
    std::string png;
  };
  const Case cases[] = {
      {{"1.8", "0.72", "2320", "--png", "a.png"}, {"1.8", "0.72", "2320"}, "a.png"},
      {{"--png=a.png", "1.8", "0.72", "2320"}, {"1.8", "0.72", "2320"}, "a.png"},
      {{"1.8", "-1", "--png", "-1.png", "-.5"},
       {"1.8", "-1", "-.5"},
       "-1.png"},  // negative numbers
      {{"--png", "a.png", "--", "1", "-2", "3"}, {"1", "-2", "3"}, "a.png"},
      {{"--pn=a.png", "1", "2", "3"}, {"1", "2", "3"}, "a.png"},  // an unambiguous abbreviation
  };
  for (const Case& c : cases) {
    const DishRequest request = ReadDishArguments(c.args);
    EXPECT_EQ(request.outcome, Outcome::Run) << c.args[0];
    EXPECT_EQ(request.values, c.values) << c.args[0];
    EXPECT_EQ(request.options.png, c.png) << c.args[0];
  }
}

TEST(CommandOptions, HelpAndRefusals) {
  EXPECT_EQ(ReadYagiArguments({"--help"}).outcome, Outcome::Help);
  EXPECT_EQ(ReadYagiArguments({"145", "-h", "--bogus"}).outcome, Outcome::Help);
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"145", "10", "--template", "t.pdf"},  // the dish's
                                             {"145", "10", "--nec"},                // no value
                                             {"145", "10", "--nec", ""},            // an empty path
                                             {"145", "10", "--nec-timeout", "1.5"},
                                             {"145"},
                                             {"145", "10", "3"}}) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(ReadYagiArguments(args).outcome, Outcome::Refused) << args.back();
    EXPECT_NE(testing::internal::GetCapturedStderr(), "") << args.back();
  }
}

TEST(CommandOptions, YagiOptionsTakeTheirValues) {
  const YagiRequest request =
      ReadYagiArguments({"--simulate", "--nec-timeout=5", "145", "--element-diameter", "6", "10"});
  ASSERT_EQ(request.outcome, Outcome::Run);
  EXPECT_TRUE(request.options.simulate);
  EXPECT_EQ(request.options.necTimeoutSeconds, 5);
  EXPECT_EQ(request.options.elementDiameterMm, 6);
  EXPECT_EQ(request.values, (std::vector<std::string>{"145", "10"}));
}

TEST(CommandOptions, CutListOptions) {
  const YagiRequest request =
      ReadYagiArguments({"145", "--cut-list", "--boom-overhang=0", "--paper", "letter",
                         "--boom-template", "b.pdf", "10"});
  ASSERT_EQ(request.outcome, Outcome::Run);
  EXPECT_TRUE(request.options.cutList);
  EXPECT_EQ(request.options.boomOverhangMm, 0);
  EXPECT_TRUE(request.options.letterPaper);
  EXPECT_EQ(request.options.boomTemplate, "b.pdf");
  EXPECT_EQ(ReadYagiArguments({"145", "10"}).options.boomOverhangMm, 30);
  for (const char* overhang : {"-1", "10000.5", "nan", "1,5", ""}) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(ReadYagiArguments({"145", "10", "--boom-overhang", overhang}).outcome,
              Outcome::Refused)
        << overhang;
    EXPECT_NE(testing::internal::GetCapturedStderr(), "") << overhang;
  }
}

TEST(CommandOptions, GoreOptions) {
  const DishRequest request =
      ReadDishArguments({"1.8", "0.72", "--gores", "72", "--hole-diameter=0", "2320"});
  ASSERT_EQ(request.outcome, Outcome::Run);
  EXPECT_EQ(request.options.gores, 72);
  EXPECT_EQ(request.options.holeDiameterMm, 0.0);
  EXPECT_EQ(ReadDishArguments({"1", "0.4", "1296", "--gores", "3", "--csv", "--template", "t.pdf"})
                .outcome,
            Outcome::Run);
  for (const std::vector<std::string>& extra : std::vector<std::vector<std::string>>{
           {"--gores", "2"},
           {"--gores", "73"},
           {"--gores", "12.5"},
           {"--gores", ""},
           {"--gores", "12", "--hole-diameter", "-1"},
           {"--gores", "12", "--hole-diameter", "inf"},
           {"--hole-diameter", "60"},   // without segments
           {"--gores", "12", "--csv"},  // CSV holds the depths alone
       }) {
    std::vector<std::string> args = {"1.8", "0.72", "2320"};
    args.insert(args.end(), extra.begin(), extra.end());
    testing::internal::CaptureStderr();
    EXPECT_EQ(ReadDishArguments(args).outcome, Outcome::Refused) << extra[1];
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  }
  testing::internal::CaptureStderr();
  EXPECT_EQ(ReadYagiArguments({"145", "10", "--gores", "12"}).outcome, Outcome::Refused);
  testing::internal::GetCapturedStderr();
}

// "-" and a --plot that ends the words without a value show the sheet on
// the terminal; a --plot with a value before the numbers still takes it as a
// file's name, and a file and the terminal may both be asked for.
TEST(CommandOptions, PlotOnTheTerminal) {
  struct Case {
    std::vector<std::string> args;
    Outcome outcome;
    bool terminal;
    std::string plot;
  };
  const Case cases[] = {
      {{"145", "10", "--plot", "-"}, Outcome::Run, true, ""},
      {{"145", "10", "--plot=-"}, Outcome::Run, true, ""},
      {{"145", "10", "--plot"}, Outcome::Run, true, ""},
      {{"--plot", "-", "145", "10"}, Outcome::Run, true, ""},
      {{"145", "10", "--plot", "a.svg", "--plot", "-"}, Outcome::Run, true, "a.svg"},
      {{"145", "10", "--plot", "a.png"}, Outcome::Run, false, "a.png"},
      {{"--plot", "145", "10"}, Outcome::Refused, false, ""},  // "145" is no sheet's name
      {{"145", "10", "--plot="}, Outcome::Refused, false, ""},
  };
  for (const Case& c : cases) {
    const YagiRequest request = ReadYagiArguments(c.args);
    const std::string words = testing::PrintToString(c.args);
    EXPECT_EQ(request.outcome, c.outcome) << words;
    if (c.outcome != Outcome::Run) continue;
    EXPECT_EQ(request.options.plotOnTerminal, c.terminal) << words;
    EXPECT_EQ(request.options.plot, c.plot) << words;
    EXPECT_EQ(request.values, (std::vector<std::string>{"145", "10"})) << words;
  }
}

// Each ranged option at its edges: the last value taken and the first
// refused, with the line that names it; a range written one off, or a
// message that no longer says the range, shows here.
TEST(CommandOptions, RangesAndTheirLines) {
  ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
  RememberMessageCharset();
  struct Case {
    std::vector<std::string> words;  // after the numbers
    std::string line;                // empty: taken
  };
  const Case dish[] = {
      {{"--gores", "3"}, ""},
      {{"--gores", "72"}, ""},
      {{"--gores", "2"}, "--gores braucht eine Anzahl Segmente von 3 bis 72, nicht „2“"},
      {{"--gores", "73"}, "--gores braucht eine Anzahl Segmente von 3 bis 72, nicht „73“"},
      {{"--gores", "12", "--hole-diameter", "0"}, ""},
      {{"--gores", "12", "--hole-diameter", "-0.01"},
       "--hole-diameter braucht Millimeter wie 60, nicht „-0.01“"},
      {{"--feed-exponent", "1000"}, ""},
      {{"--feed-exponent", "1000.01"},
       "--feed-exponent 1000.01: höchstens 1000 (schon eine Keule von 4 Grad)"},
      {{"--feed-exponent", "1e308"},
       "--feed-exponent 1e308: höchstens 1000 (schon eine Keule von 4 Grad)"},
      {{"--feed-exponent", "inf"}, "--feed-exponent braucht ein n über 0 wie 2, nicht „inf“"},
      {{"--feed-exponent", "0"}, "--feed-exponent braucht ein n über 0 wie 2, nicht „0“"},
      {{"--feed-exponent", "1e-9"}, ""},
      {{"--feed-diameter", "0"}, "--feed-diameter braucht Millimeter wie 120, nicht „0“"},
      {{"--feed-diameter", "0.001"}, ""},
      {{"--surface-rms", "0"}, ""},
      {{"--surface-rms", "-0.001"},
       "--surface-rms braucht Millimeter ab 0 wie 1.5, nicht „-0.001“"},
      {{"--paper", "A4"}, "--paper nimmt a4 oder letter, nicht „A4“"},
      {{"--template", ""}, "--template braucht einen Dateinamen, keinen leeren"},
      {{"--nec", "d.nec"}, "--nec gehört zu antcalc yagi, nicht zu antcalc dish"},
  };
  const Case yagi[] = {
      {{"--nec-timeout", "1"}, ""},
      {{"--nec-timeout", "86400"}, ""},
      {{"--nec-timeout", "0"}, "--nec-timeout braucht Sekunden von 1 bis 86400, nicht „0“"},
      {{"--nec-timeout", "86401"}, "--nec-timeout braucht Sekunden von 1 bis 86400, nicht „86401“"},
      {{"--boom-overhang", "-0"}, ""},
      {{"--boom-overhang", "10000"}, ""},
      {{"--boom-overhang", "10000.01"},
       "--boom-overhang braucht Millimeter von 0 bis 10000, nicht „10000.01“"},
      {{"--element-diameter", "0"}, "--element-diameter braucht Millimeter wie 10.5, nicht „0“"},
      {{"--tune", "--boom-diameter", "0"}, "--boom-diameter braucht Millimeter wie 25, nicht „0“"},
      {{"--tune", "--boom-mount", "bonded"},
       "--boom-mount „bonded“? through-bonded|through-insulated|insulated-above"},
      {{"--plot="}, "--plot braucht einen Dateinamen, keinen leeren"},
      {{"--gores", "12"}, "--gores gehört zu antcalc dish, nicht zu antcalc yagi"},
      {{"--simulate=1"}, "--simulate nimmt keinen Wert: „--simulate=1“"},
      {{"--nec-timeout"}, "--nec-timeout braucht einen Wert (antcalc yagi --help)"},
  };
  const auto check = [](const Case& c, auto read, std::vector<std::string> args) {
    args.insert(args.end(), c.words.begin(), c.words.end());
    const std::string words = testing::PrintToString(c.words);
    testing::internal::CaptureStderr();
    const RequestOutcome outcome = read(args);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(outcome, c.line.empty() ? Outcome::Run : Outcome::Refused) << words;
    EXPECT_EQ(said, c.line.empty() ? "" : "antcalc: " + c.line + "\n") << words;
  };
  for (const Case& c : dish)
    check(c, [](const auto& args) { return ReadDishArguments(args).outcome; },
          {"1.8", "0.72", "2320"});
  for (const Case& c : yagi)
    check(c, [](const auto& args) { return ReadYagiArguments(args).outcome; }, {"145", "10"});
  std::setlocale(LC_ALL, "C");
}

// An option given twice: the last one counts; an optional one stays none
// where not given, and the mounts and diameters reach their records.
TEST(CommandOptions, RepeatedAndOptionalValues) {
  const YagiRequest yagi =
      ReadYagiArguments({"145", "10", "--nec-timeout", "5", "--nec-timeout=7", "--tune",
                         "--boom-diameter", "25.0", "--boom-mount", "through-insulated"});
  ASSERT_EQ(yagi.outcome, Outcome::Run);
  EXPECT_EQ(yagi.options.necTimeoutSeconds, 7);
  EXPECT_EQ(yagi.options.boomDiameterMm, 25.0);
  EXPECT_EQ(yagi.options.boomDiameterText, "25.0");
  EXPECT_EQ(yagi.options.boomMount, BoomMount::ThroughInsulated);
  EXPECT_EQ(yagi.options.elementDiameterMm, std::nullopt);
  const DishRequest dish = ReadDishArguments(
      {"1.8", "0.72", "2320", "--paper", "letter", "--paper", "a4", "--feed-diameter", "1.2e2"});
  ASSERT_EQ(dish.outcome, Outcome::Run);
  EXPECT_FALSE(dish.options.letterPaper);
  EXPECT_EQ(dish.options.feedDiameterMm, 120.0);
  EXPECT_EQ(dish.options.feedDiameterText, "1.2e2");
  EXPECT_EQ(dish.options.gores, std::nullopt);
  EXPECT_EQ(dish.options.holeDiameterMm, std::nullopt);
  EXPECT_EQ(dish.options.surfaceRmsMm, std::nullopt);
}

}  // namespace
}  // namespace antcalc
