// The CSV files of the curves, from the committed nec2c run of the
// 10-element design at 145 MHz.
#include "cli/yagi_curves_csv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "unit/yagi/yagi_fixtures.h"

namespace antcalc {
namespace {

using test::Lines;

TEST(CurvesCsv, HasTheColumnsAndOneLineAPoint) {
  std::setlocale(LC_ALL, "C");
  const std::optional<YagiCurves> curves = test::FixtureCurves();
  ASSERT_TRUE(curves);
  const std::vector<std::string> sweep = Lines(SweepCsv(*curves));
  ASSERT_EQ(sweep.size(), 32u);
  EXPECT_EQ(sweep[0], "frequency_mhz,gain_dbi,front_to_back_db,front_to_rear_db,r_ohm,x_ohm,swr");
  EXPECT_EQ(sweep[1], "140.6500,14.07,13.85,13.85,48.80,-3.79,1.084");
  EXPECT_EQ(sweep[16], "145.0000,13.22,14.97,13.64,35.07,50.16,3.254");
  const std::vector<std::string> pattern = Lines(PatternCsv(*curves));
  ASSERT_EQ(pattern.size(), 182u);
  EXPECT_EQ(pattern[0], "angle_deg,e_plane_dbi,h_plane_dbi");
  EXPECT_EQ(pattern[1], "0,13.22,13.22");
  EXPECT_EQ(pattern.back().rfind("360,13.22,13.22", 0), 0u);
  for (const std::string& line : sweep) EXPECT_EQ(std::count(line.begin(), line.end(), ','), 6);
}

}  // namespace
}  // namespace antcalc
