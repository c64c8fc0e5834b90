// The flat segments of a dish: their length along the rib, their widths,
// and the count that keeps their edges near the surface.
#include "parabola/dish_gores.h"

#include <gtest/gtest.h>

#include <cmath>

#include "parabola/parabola_compute.h"
#include "physics/speed_of_light.h"
#include "unit/parabola/parabola_fixtures.h"

namespace antcalc {
namespace {

// The rib's arc from the vertex to r by Simpson's rule, apart from the
// closed form the code uses.
double SimpsonArc(double r, double focalCm) {
  const int steps = 2000;
  const double h = r / steps;
  const auto f = [&](double t) { return std::sqrt(1 + (t / (2 * focalCm)) * (t / (2 * focalCm))); };
  double sum = f(0) + f(r);
  for (int i = 1; i < steps; ++i) sum += (i % 2 ? 4 : 2) * f(i * h);
  return sum * h / 3;
}

// The radius whose Simpson arc is `arc`, by bisection.
double SimpsonRadius(double arc, double focalCm) {
  double low = 0, high = arc;
  for (int i = 0; i < 60; ++i) {
    const double mid = (low + high) / 2;
    (SimpsonArc(mid, focalCm) < arc ? low : high) = mid;
  }
  return (low + high) / 2;
}

struct Case {
  double diameter, focalLength, frequency;
  int count;
};

constexpr Case kCases[] = {
    {1.8, 0.72, 2320, 12},  // f/D 0.4
    {0.3, 0.12, 10368, 3},  // small, the widest segments
    {1.25, 0.5, 1296, 72},  // a rim between two rows
    {3.0, 0.75, 435, 8},    // deep, f/D 0.25
    {2.4, 2.4, 1296, 24},   // shallow, f/D 1
};

TEST(GoreRows, FollowTheArcEvery5CmAndEndAtTheRim) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.diameter);
    const ParabolaData data = test::ComputedDish(c.diameter, c.focalLength, c.frequency);
    const std::vector<GoreRow> rows = GoreRows(data, c.count);
    const double rim = SimpsonArc(data.RadiusCm, data.FocalLengthCm);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_NEAR(rows.back().arcCm, rim, 0.1);  // within 1 mm
    EXPECT_DOUBLE_EQ(rows.back().radiusCm, data.RadiusCm);
    EXPECT_NEAR(2 * rows.back().halfWidthCm, 2 * M_PI * data.RadiusCm / c.count, 0.05);
    // Every 5 cm, the last one short of the rim.
    EXPECT_EQ(rows.size() - 1, static_cast<std::size_t>(std::ceil(rim / 5)));
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
      EXPECT_DOUBLE_EQ(rows[i].arcCm, 5.0 * static_cast<double>(i));
      const double r = SimpsonRadius(rows[i].arcCm, data.FocalLengthCm);
      EXPECT_NEAR(2 * rows[i].halfWidthCm, 2 * M_PI * r / c.count, 0.05) << rows[i].arcCm;
    }
  }
}

TEST(GoreRows, ArcAndRadiusAreInverse) {
  for (const double r : {0.0, 0.5, 7.0, 90.0, 1000.0})
    EXPECT_NEAR(RadiusAtArc(ArcLengthAt(r, 30), 30), r, 1e-9 * std::max(1.0, r));
}

// The edge error against the geometry it stands for: the rim circle leaves
// its tangent across the segment by R (1 − cos π/N) towards the axis at the
// segment's edge, of which the part along the surface's normal counts.
TEST(GoreEdgeError, IsTheRimCirclesSagAlongTheNormal) {
  for (const Case& c : kCases) {
    const ParabolaData data = test::ComputedDish(c.diameter, c.focalLength, c.frequency);
    const double r = data.RadiusCm;
    const double normalTilt = std::atan(r / (2 * data.FocalLengthCm));
    const double sag = r * (1 - std::cos(M_PI / c.count)) * std::sin(normalTilt);
    EXPECT_NEAR(GoreEdgeErrorCm(data, c.count), sag, 0.12 * sag) << c.diameter;
  }
}

TEST(RecommendedGoreCount, IsTheFewestWithinASixteenthWavelength) {
  for (const Case& c : kCases) {
    const ParabolaData data = test::ComputedDish(c.diameter, c.focalLength, c.frequency);
    const double allowed = WavelengthCm(c.frequency) / 16;
    const int n = RecommendedGoreCount(data);
    SCOPED_TRACE(n);
    EXPECT_LE(GoreEdgeErrorCm(data, n), allowed * (1 + 1e-9));
    if (n > kFewestGores) {
      EXPECT_GT(GoreEdgeErrorCm(data, n - 1), allowed);
    }
  }
  // 1.8 m at f/D 0.4 for 13 cm: 18 segments; at 2 m a 0.6 m dish needs
  // only the fewest.
  EXPECT_EQ(RecommendedGoreCount(test::ComputedDish(1.8, 0.72, 2320)), 18);
  EXPECT_EQ(RecommendedGoreCount(test::ComputedDish(0.6, 0.24, 144)), kFewestGores);
}

}  // namespace
}  // namespace antcalc
