#include "cli/json_writer.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace antcalc {
namespace {

TEST(JsonWriter, QuotesEveryStringAsJsonRequires) {
  const struct {
    std::string text;
    const char* quoted;
  } cases[] = {
      {"R", "\"R\""},
      {"", "\"\""},
      {"a \"b\" c", "\"a \\\"b\\\" c\""},
      {"C:\\nec", "\"C:\\\\nec\""},
      {"zwei\nZeilen\t", "\"zwei\\u000aZeilen\\u0009\""},
      {std::string("\0\x01\x1f", 3), "\"\\u0000\\u0001\\u001f\""},
      {" ~\x7f", "\" ~\x7f\""},
      {"SWR ≤ 1.5 für ±0.5 %", "\"SWR ≤ 1.5 für ±0.5 %\""},  // UTF-8 as it is
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JsonQuoted(c.text), c.quoted) << c.text;
    JsonWriter json;
    JsonBeginArray(json, JsonLayout::OneLine);
    JsonString(json, c.text);
    JsonEndArray(json);
    EXPECT_EQ(json.text, "[" + std::string(c.quoted) + "]\n");
  }
}

// Numbers as the text and CSV write them, in any locale; none without a
// finite value, which would be no JSON.
TEST(JsonWriter, WritesNumbersAsTheTablesAndNullWithoutAFiniteValue) {
  std::setlocale(LC_ALL, "C");
  const double inf = std::numeric_limits<double>::infinity();
  JsonWriter json;
  JsonBeginObject(json, JsonLayout::OneLine);
  JsonFixed(json, "rounded", 2.675, 2);
  JsonFixed(json, "no_sign", -0.001, 2);
  JsonFixed(json, "whole", 1234.5, 0);
  JsonShortest(json, "given", 1e-05);
  JsonShortest(json, "given_whole", 2320);
  JsonInteger(json, "count", -12);
  JsonBool(json, "best", true);
  JsonFixed(json, "nan", std::nan(""), 2);
  JsonFixed(json, "inf", inf, 2);
  JsonShortest(json, "minus_inf", -inf);
  JsonFixed(json, "absent", std::optional<double>(), 3);
  JsonShortest(json, "absent_given", std::optional<double>());
  JsonInteger(json, "absent_count", std::optional<long long>());
  JsonNull(json, "none");
  JsonEndObject(json);
  EXPECT_EQ(json.text,
            "{\"rounded\": 2.68, \"no_sign\": 0.00, \"whole\": 1235, \"given\": 1e-05, "
            "\"given_whole\": 2320, \"count\": -12, \"best\": true, \"nan\": null, "
            "\"inf\": null, \"minus_inf\": null, \"absent\": null, \"absent_given\": null, "
            "\"absent_count\": null, \"none\": null}\n");
}

// The shapes the commands write: members a line each, two blanks a level,
// rows of a table one to a line, small records on one line; what is nested
// in a line stays on it.
TEST(JsonWriter, NestsAndIndentsAsTheCommandsWrite) {
  JsonWriter json;
  JsonBeginObject(json, JsonLayout::Lines);
  JsonShortest(json, "frequency_mhz", 145);
  JsonBeginArray(json, "table", JsonLayout::Lines);
  for (const char* name : {"R", "S"}) {
    JsonBeginObject(json, JsonLayout::OneLine);
    JsonString(json, "element", name);
    JsonFixed(json, "length_cm", 101.25, 1);
    JsonEndObject(json);
  }
  JsonEndArray(json);
  JsonBeginObject(json, "tuned", JsonLayout::Lines);
  JsonBeginArray(json, "rows", JsonLayout::Lines);
  JsonBeginObject(json, JsonLayout::OneLine);
  JsonFixed(json, "arc_cm", 0, 2);
  JsonEndObject(json);
  JsonEndArray(json);
  JsonBeginObject(json, "band", JsonLayout::OneLine);
  JsonNull(json, "low_mhz");
  JsonBeginArray(json, "inner", JsonLayout::Lines);
  JsonString(json, "a");
  JsonString(json, "b");
  JsonEndArray(json);
  JsonEndObject(json);
  JsonBeginArray(json, "missed_targets", JsonLayout::OneLine);
  JsonEndArray(json);
  JsonBeginArray(json, "none", JsonLayout::Lines);
  JsonEndArray(json);
  JsonEndObject(json);
  JsonEndObject(json);
  EXPECT_EQ(json.text,
            "{\n"
            "  \"frequency_mhz\": 145,\n"
            "  \"table\": [\n"
            "    {\"element\": \"R\", \"length_cm\": 101.3},\n"
            "    {\"element\": \"S\", \"length_cm\": 101.3}\n"
            "  ],\n"
            "  \"tuned\": {\n"
            "    \"rows\": [\n"
            "      {\"arc_cm\": 0.00}\n"
            "    ],\n"
            "    \"band\": {\"low_mhz\": null, \"inner\": [\"a\", \"b\"]},\n"
            "    \"missed_targets\": [],\n"
            "    \"none\": [\n"
            "    ]\n"
            "  }\n"
            "}\n");
}

}  // namespace
}  // namespace antcalc
