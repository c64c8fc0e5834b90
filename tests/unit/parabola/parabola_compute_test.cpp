// The dish computation: row count, truncated depths, gain and beam width.
#include "parabola/parabola_compute.h"

#include <gtest/gtest.h>

#include "console/program_end.h"
#include "text/number_text.h"
#include "unit/parabola/parabola_fixtures.h"

namespace antcalc {
namespace {

struct Case {
  double diameter, focalLength, frequency;
  double radiusCm, focalLengthCm;
  int rowCount;
  double lastDepth;
  const char* gain;       // to three decimals
  const char* beamWidth;  // to three decimals
};

TEST(ComputeParabola, GivesTheProfileGainAndBeamWidth) {
  const Case cases[] = {
      {0.5, 0.5, 1296, 25, 50, 5, 3.12, "13.951", "32.926"},
      {2.5, 1, 1296, 125, 100, 25, 39.06, "27.930", "6.585"},
      {1.25, 1, 1296, 62.5, 100, 12, 9.0, "21.910", "13.170"},  // last row at 60 cm, inside the rim
      {0.05, 1, 1296, 2.5, 100, 0, 0.0, "-6.049", "329.259"},   // the single row 0 cm
      {3, 1, 1296, 150, 100, 30, 56.25, "29.514", "5.488"},     // beyond the 2.5 m of the prompt
      {2.75, 1, 1296, 137.5, 100, 27, 45.56, "28.758", "5.987"},
  };
  for (const Case& c : cases) {
    ParabolaData data = test::ComputedDish(c.diameter, c.focalLength, c.frequency);
    EXPECT_DOUBLE_EQ(data.RadiusCm, c.radiusCm) << c.diameter;
    EXPECT_DOUBLE_EQ(data.FocalLengthCm, c.focalLengthCm) << c.diameter;
    ASSERT_EQ(data.RowCount, c.rowCount) << c.diameter;
    ASSERT_GE(data.DepthTable.size(), static_cast<std::size_t>(c.rowCount) + 1) << c.diameter;
    EXPECT_DOUBLE_EQ(data.DepthTable[c.rowCount].AxisDistance, 5.0 * c.rowCount) << c.diameter;
    EXPECT_DOUBLE_EQ(data.DepthTable[c.rowCount].Depth, c.lastDepth) << c.diameter;
    EXPECT_EQ(FormatFixed(data.Gain, 0, 3), c.gain) << c.diameter;
    EXPECT_EQ(FormatFixed(data.BeamWidth, 0, 3), c.beamWidth) << c.diameter;
  }
}

TEST(ComputeParabola, DepthsAreTruncatedToHundredthsNotRounded) {
  ParabolaData data = test::ComputedDish(0.5, 0.5, 1296);
  const double depths[] = {0.00, 0.12, 0.50, 1.12, 2.00, 3.12};  // 0.125, 1.125, 3.125 cut
  ASSERT_EQ(data.RowCount, 5);
  for (int i = 0; i <= 5; ++i) {
    EXPECT_DOUBLE_EQ(data.DepthTable[i].AxisDistance, 5.0 * i) << i;
    EXPECT_DOUBLE_EQ(data.DepthTable[i].Depth, depths[i]) << i;
  }
}

TEST(ComputeParabola, ExactDepthsAreNotCutByBinaryRoundOff) {
  // 4225 / 500 = 8.45 and 12100 / 220 = 55 exactly; the binary arithmetic
  // lands a hair below both.
  EXPECT_DOUBLE_EQ(test::ComputedDish(1.3, 1.25, 1296).DepthTable[13].Depth, 8.45);
  EXPECT_DOUBLE_EQ(test::ComputedDish(2.2, 0.55, 1296).DepthTable[22].Depth, 55.00);
}

TEST(ComputeParabola, LargeDepthsAreTruncatedNotRounded) {
  // At 55000 cm from the axis of a 1100 m dish with 7 cm focal length the
  // depth is 108035714.2857... cm.
  EXPECT_DOUBLE_EQ(test::ComputedDish(1100, 0.07, 1296).DepthTable[11000].Depth, 108035714.28);
  EXPECT_EQ(FormatFixed(test::ComputedDish(1100, 0.07, 1296).DepthTable[11000].Depth, 0, 2),
            "108035714.28");
}

TEST(ComputeParabola, TheSquareOfTheLargestTableIsExact) {
  // 25 x 20000^2 is beyond 32 bits; the depth at 1 km from the axis is exact.
  ParabolaData data = test::ComputedDish(2000, 1, 1296);
  ASSERT_EQ(data.RowCount, kMaxRowCount);
  EXPECT_DOUBLE_EQ(data.DepthTable[20000].Depth, 25000000.0);
  EXPECT_DOUBLE_EQ(data.DepthTable[19999].Depth, 24997500.06);
}

TEST(ComputeParabola, ASecondComputationReplacesTheTable) {
  ParabolaData data = test::ComputedDish(2.5, 1, 1296);
  data.Diameter = 0.5;
  data.FocalLength = 0.5;
  ComputeParabola(data);
  EXPECT_EQ(data.RowCount, 5);
  EXPECT_DOUBLE_EQ(data.DepthTable[5].Depth, 3.12);
}

TEST(ComputeParabola, ATableBeyondItsBoundIsAFault) {
  try {
    test::ComputedDish(2000.1, 1, 1296);
    ADD_FAILURE() << "no fault";
  } catch (ProgramEnd& end) {
    EXPECT_EQ(end.status, 207);
  }
}

}  // namespace
}  // namespace antcalc
