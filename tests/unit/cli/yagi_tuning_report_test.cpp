// The tuning's report: its text within 80 columns, and its JSON member
// saying what the text says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include "cli/json_writer.h"
#include "cli/yagi_tuning_report.h"
#include "unit/yagi/yagi_fixtures.h"
#include "unit/yagi/yagi_tuning_model.h"
#include "yagi/yagi_tuning.h"

namespace antcalc {
namespace {

using test::ModelRunner;

// The member "tuned" alone in its top object, as the command writes it.
std::string TuningJson(const TuningRequest& request, const TuningResult& result) {
  JsonWriter json;
  JsonBeginObject(json, JsonLayout::Lines);
  WriteTuningJson(json, request, result);
  JsonEndObject(json);
  return json.text;
}

// The report of a long design on a bonded boom, with both matches and a
// missed target, fits 80 columns in every line.
TEST(YagiTuningReport, ReportLinesFitEightyColumns) {
  const YagiData design = test::Computed(1296.5, 15);
  for (const double resonance : {0.95, 1.03}) {
    const TuningRequest request{design, 2.25, 12.5, BoomMount::ThroughBonded};
    const TuningOutcome outcome = TuneYagi(request, ModelRunner(design, resonance));
    ASSERT_TRUE(outcome.ok);
    TuningResult r = outcome.result;
    r.missedTargets.push_back("SWR ≤ 1.5 nur von -0.34 % bis +0.28 % statt ±0.5 %");
    std::istringstream lines(TuningText(request, r));
    for (std::string line; std::getline(lines, line);) {
      const auto columns =
          std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; });
      EXPECT_LE(columns, 80) << line;
    }
  }
}

// The JSON holds what the text says where the nec2c runs cannot show it:
// no match, a crossing beyond the sweep (the text's "jenseits"), a figure
// without a finite value.
TEST(YagiTuningReport, JsonSaysWhatTheTextSaysOfEdgeCases) {
  const YagiData design = test::Computed(145, 6);
  const TuningRequest request{design, 10, 0, BoomMount::InsulatedAbove, 30};
  const TuningOutcome outcome = TuneYagi(request, ModelRunner(design));
  ASSERT_TRUE(outcome.ok);
  TuningResult r = outcome.result;
  r.match = MatchKind::None;
  r.swr15 = {std::nullopt, 145.5};
  r.swr20 = {143.25, std::nullopt};
  r.untunedBestGainDbi = std::nan("");
  const std::string text = TuningText(request, r);
  EXPECT_NE(text.find("SWR 1.5 unten bei (jenseits -3 %), oben bei 145.500 MHz"), std::string::npos)
      << text;
  const std::string json = TuningJson(request, r);
  for (const char* member :
       {"\"element_diameter_mm\": 10,", "\"boom_diameter_mm\": null,", "\"boom_mount\": null,",
        "\"overhang_mm\": 30,", "\"match\": {\"kind\": \"none\"}",
        "\"swr_1_5\": {\"low_mhz\": null, \"high_mhz\": 145.500}",
        "\"swr_2_0\": {\"low_mhz\": 143.250, \"high_mhz\": null}",
        "\"design_best_gain_dbi\": null"})
    EXPECT_NE(json.find(member), std::string::npos) << member << "\n" << json;
  char best[64];
  std::snprintf(best, sizeof best, "\"best_gain_dbi\": %.2f,", r.bestGainDbi);
  EXPECT_NE(json.find(best), std::string::npos) << json;
}

// The front-to-rear ratio comes from both planes at F, a deck of its own
// beside the tuned sweep: here a rear lobe 10 dB above the backward one.
TEST(YagiTuningReport, GivesTheFrontToRearRatioOfBothPlanes) {
  const YagiData design = test::Computed(145, 6);
  const NecRunner model = ModelRunner(design, 1.03);
  int cutsDecks = 0;
  const NecRunner withRearLobe = [&](const std::vector<std::string>& decks) {
    std::vector<NecEvaluation> evaluations = model(decks);
    for (std::size_t i = 0; i < decks.size(); ++i)
      if (decks[i].find("RP 0 181 1 1000 90 0 -2 0\n") != std::string::npos) {
        ++cutsDecks;
        for (NecPoint& p : evaluations[i].points) p.rearGainDbi = p.backwardGainDbi + 10;
      }
    return evaluations;
  };
  const TuningRequest request{design, 10, 0, BoomMount::InsulatedAbove};
  const TuningOutcome outcome = TuneYagi(request, withRearLobe);
  ASSERT_TRUE(outcome.ok);
  EXPECT_EQ(cutsDecks, 1);
  EXPECT_DOUBLE_EQ(outcome.result.centre.frontToBackDb, 25);
  EXPECT_DOUBLE_EQ(outcome.result.centre.frontToRearDb, 15);
  EXPECT_NE(TuningText(request, outcome.result)
                .find("Vor-Rück-Verhältnis 25.00 dB\nF/R 15.00 dB (Vor-Rück-Verhältnis zur "
                      "schlechtesten rückwärtigen Keule)\n"),
            std::string::npos);
  EXPECT_NE(TuningJson(request, outcome.result)
                .find("\"front_to_back_db\": 25.00, \"front_to_rear_db\": 15.00, "),
            std::string::npos);
}

}  // namespace
}  // namespace antcalc
