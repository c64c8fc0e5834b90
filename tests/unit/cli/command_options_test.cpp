#include "cli/command_options.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace antcalc {
namespace {

using Outcome = SubcommandRequest::Outcome;

TEST(CommandOptionsTest, ValuesAndOptionsInAnyOrder) {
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
    const SubcommandRequest request = ReadSubcommand(Subcommand::Dish, c.args);
    EXPECT_EQ(request.outcome, Outcome::Run) << c.args[0];
    EXPECT_EQ(request.values, c.values) << c.args[0];
    EXPECT_EQ(request.options.png, c.png) << c.args[0];
  }
}

TEST(CommandOptionsTest, HelpAndRefusals) {
  EXPECT_EQ(ReadSubcommand(Subcommand::Yagi, {"--help"}).outcome, Outcome::Help);
  EXPECT_EQ(ReadSubcommand(Subcommand::Yagi, {"145", "-h", "--bogus"}).outcome, Outcome::Help);
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"145", "10", "--template", "t.pdf"},  // the dish's
                                             {"145", "10", "--nec"},                // no value
                                             {"145", "10", "--nec", ""},            // an empty path
                                             {"145", "10", "--nec-timeout", "1.5"},
                                             {"145"},
                                             {"145", "10", "3"}}) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(ReadSubcommand(Subcommand::Yagi, args).outcome, Outcome::Refused) << args.back();
    EXPECT_NE(testing::internal::GetCapturedStderr(), "") << args.back();
  }
}

TEST(CommandOptionsTest, YagiOptionsTakeTheirValues) {
  const SubcommandRequest request = ReadSubcommand(
      Subcommand::Yagi, {"--simulate", "--nec-timeout=5", "145", "--element-diameter", "6", "10"});
  ASSERT_EQ(request.outcome, Outcome::Run);
  EXPECT_TRUE(request.options.simulate);
  EXPECT_EQ(request.options.necTimeoutSeconds, 5);
  EXPECT_EQ(request.options.elementDiameterMm, 6);
  EXPECT_EQ(request.values, (std::vector<std::string>{"145", "10"}));
}

TEST(CommandOptionsTest, CutListOptions) {
  const SubcommandRequest request =
      ReadSubcommand(Subcommand::Yagi, {"145", "--cut-list", "--boom-overhang=0", "--paper",
                                        "letter", "--boom-template", "b.pdf", "10"});
  ASSERT_EQ(request.outcome, Outcome::Run);
  EXPECT_TRUE(request.options.cutList);
  EXPECT_EQ(request.options.boomOverhangMm, 0);
  EXPECT_TRUE(request.options.letterPaper);
  EXPECT_EQ(request.options.boomTemplate, "b.pdf");
  EXPECT_EQ(ReadSubcommand(Subcommand::Yagi, {"145", "10"}).options.boomOverhangMm, 30);
  for (const char* overhang : {"-1", "10000.5", "nan", "1,5", ""}) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(ReadSubcommand(Subcommand::Yagi, {"145", "10", "--boom-overhang", overhang}).outcome,
              Outcome::Refused)
        << overhang;
    EXPECT_NE(testing::internal::GetCapturedStderr(), "") << overhang;
  }
}

TEST(CommandOptionsTest, GoreOptions) {
  const SubcommandRequest request = ReadSubcommand(
      Subcommand::Dish, {"1.8", "0.72", "--gores", "72", "--hole-diameter=0", "2320"});
  ASSERT_EQ(request.outcome, Outcome::Run);
  EXPECT_EQ(request.options.gores, 72);
  EXPECT_TRUE(request.options.holeGiven);
  EXPECT_EQ(request.options.holeDiameterMm, 0);
  EXPECT_EQ(ReadSubcommand(Subcommand::Dish,
                           {"1", "0.4", "1296", "--gores", "3", "--csv", "--template", "t.pdf"})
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
    EXPECT_EQ(ReadSubcommand(Subcommand::Dish, args).outcome, Outcome::Refused) << extra[1];
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  }
  testing::internal::CaptureStderr();
  EXPECT_EQ(ReadSubcommand(Subcommand::Yagi, {"145", "10", "--gores", "12"}).outcome,
            Outcome::Refused);
  testing::internal::GetCapturedStderr();
}

// "-" and a --plot that ends the words without a value show the sheet on
// the terminal; a --plot with a value before the numbers still takes it as a
// file's name, and a file and the terminal may both be asked for.
TEST(CommandOptionsTest, PlotOnTheTerminal) {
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
    const SubcommandRequest request = ReadSubcommand(Subcommand::Yagi, c.args);
    const std::string words = testing::PrintToString(c.args);
    EXPECT_EQ(request.outcome, c.outcome) << words;
    if (c.outcome != Outcome::Run) continue;
    EXPECT_EQ(request.options.plotOnTerminal, c.terminal) << words;
    EXPECT_EQ(request.options.plot, c.plot) << words;
    EXPECT_EQ(request.values, (std::vector<std::string>{"145", "10"})) << words;
  }
}

}  // namespace
}  // namespace antcalc
