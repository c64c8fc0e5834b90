// The optimiser's report: its text within 80 columns with each target met
// or missed, and its JSON member saying the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <sstream>
#include <string>

#include "cli/json_writer.h"
#include "cli/message_text.h"
#include "cli/yagi_optimizer_report.h"
#include "unit/yagi/yagi_fixtures.h"
#include "yagi/yagi_dk7zb_feed.h"
#include "yagi/yagi_optimizer_targets.h"

namespace antcalc {
namespace {

// A 15-element result on a bonded boom at 1296 MHz (long lengths, positions
// over a metre) that misses its gain (by most allowances) and its SWR.
OptimizerResult LongResult(OptimizerRequest& request) {
  request.design = test::Computed(1296.2, 15);
  request.elementDiameterMm = 3;
  request.boomDiameterMm = 12.5;
  request.mount = BoomMount::ThroughBonded;
  request.bandLowMhz = 1287.1;
  request.bandHighMhz = 1305.3;
  OptimizerResult r;
  r.optimized = request.design;
  for (int i = 0; i < 15; ++i) {
    TunedElement e;
    e.name = i == 0 ? "R" : i == 1 ? "S" : "D" + std::to_string(i - 1);
    e.designMm = e.tunedMm = 1234.5;
    e.boomCorrectionMm = -12.5;
    e.cutMm = 1222;
    e.positionMm = 12345.5;
    r.elements.push_back(e);
  }
  r.boomWavelengths = 5.158;
  r.curveGainDbi = Dl6wuGainDbi(r.boomWavelengths);
  r.result = {16.5, 23.1, 19.4, 48.2, -3.1, 1.07, 1.31, 17.2, 16.1, 16.8};
  r.design = {-13.5, -14, 7.4, 1222.2, -1062.5, 36.05, 36.28, -11.1, -12.87, 15.52};
  r.targets = CheckTargets(r.result, r.boomWavelengths);
  r.limit = LimitingTarget(r.targets, r.boomWavelengths);
  r.evaluations = 11095;
  return r;
}

TEST(YagiOptimizerReport, LinesFitEightyColumnsAndNameEachTarget) {
  std::setlocale(LC_ALL, "C");
  OptimizerRequest request;
  const OptimizerResult r = LongResult(request);
  const std::string text = OptimizerText(request, r);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const auto columns =
        std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; });
    EXPECT_LE(columns, 80) << line;
  }
  for (const char* expected :
       {"  SWR im Band höchstens 1.20                      1.31  verfehlt um 0.11\n",
        "  V/R bei F mindestens 22 dB                   23.1 dB  erfüllt\n",
        "  F/R bei F mindestens 20 dB                   19.4 dB  verfehlt um 0.6 dB\n",
        "Begrenzt durch: Gewinn bei F ab DL6WU-Kurve 16.97 dBi\n",
        "Abhilfe: mehr Elemente auf diesem Boom\n", "11095 Rechnungen mit nec2c\n"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << text;
}

TEST(YagiOptimizerReport, JsonHoldsTheTargetsAsNumbers) {
  std::setlocale(LC_ALL, "C");
  OptimizerRequest request;
  const OptimizerResult r = LongResult(request);
  JsonWriter json;
  JsonBeginObject(json, JsonLayout::Lines);
  WriteOptimizerJson(json, request, r);
  JsonEndObject(json);
  for (const char* member :
       {"\"boom_mount\": \"through-bonded\"", "\"band_low_mhz\": 1287.100",
        "{\"target\": \"SWR im Band höchstens 1.20\", \"value\": 1.31, \"limit\": 1.20, "
        "\"met\": false, \"missed_by\": 0.11}",
        "{\"target\": \"V/R bei F mindestens 22 dB\", \"value\": 23.1, \"limit\": 22.0, "
        "\"met\": true, \"missed_by\": null}",
        "\"limited_by\": \"Gewinn bei F ab DL6WU-Kurve 16.97 dBi\"",
        "\"feed\": {\"kind\": \"direct\", "
        "\"ohms\": 50}",
        "\"nec_runs\": 11095"})
    EXPECT_NE(json.text.find(member), std::string::npos) << member << "\n" << json.text;
}

// Fed by DK7ZB's transformer: the report and the JSON name it, the coax
// to cut and the radiator's own impedance (the 50-ohm side carried back
// through the line), the lines within 80 columns in ASCII too.
TEST(YagiOptimizerReport, NamesDk7zbFeedAndItsCoax) {
  std::setlocale(LC_ALL, "C");
  OptimizerRequest request;
  OptimizerResult r = LongResult(request);
  request.feed = OptimizerFeed::Dk7zb;
  request.velocityFactor = 0.66;
  r.dk7zb = Dk7zbFeedFor(1296.2, 0.66);
  r.result.resistance = 37.5 * 37.5 / 28;
  r.result.reactance = 0;
  const std::string text = OptimizerText(request, r);
  // As a terminal without UTF-8 shows it, "ü" as "ue" and "λ" as "lambda".
  RememberMessageCharset();
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(MessageColumns(line), 80u) << line;
  for (const char* expected :
       {"frei, nach DK7ZB mit 50 Ohm\n",
        "\nSpeisung nach DK7ZB: 2 × 75-Ohm-Koax parallel als λ/4-Trafo (37.5 Ohm),\n"
        "Verkürzungsfaktor 0.66: je 38.0 mm zuschneiden. Strahler allein bei F:\nR 28.",
        "R, X und SWR unten am 50-Ohm-Kabel hinter dem Trafo.\n"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << text;
  JsonWriter json;
  JsonBeginObject(json, JsonLayout::Lines);
  WriteOptimizerJson(json, request, r);
  JsonEndObject(json);
  const std::string feed =
      "\"feed\": {\"kind\": \"dk7zb\", \"ohms\": 50, \"coax_ohm\": 75, \"coax_count\": 2, "
      "\"line_impedance_ohm\": 37.5, \"velocity_factor\": 0.66, \"coax_length_mm\": 38.0, ";
  EXPECT_NE(json.text.find(feed), std::string::npos) << json.text;
  EXPECT_NE(json.text.find("\"radiator_r_ohm\": 28."), std::string::npos) << json.text;
}

}  // namespace
}  // namespace antcalc
