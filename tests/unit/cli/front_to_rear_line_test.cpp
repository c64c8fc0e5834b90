// The front-to-rear line of the simulation's figures and the tuning's report.
#include "cli/front_to_rear_line.h"

#include <gtest/gtest.h>

#include <clocale>

namespace antcalc {
namespace {

TEST(FrontToRearLine, GivesTheRatioBesideTheFrontToBackRatio) {
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(FrontToRearLine(13.64),
            "F/R 13.64 dB (Vor-Rück-Verhältnis zur schlechtesten rückwärtigen Keule)\n");
}

}  // namespace
}  // namespace antcalc
