// The reasons the line that reports an output of nec2c without figures ends
// with.
#include "cli/nec_failure_message.h"

#include <gtest/gtest.h>

namespace antcalc {
namespace {

TEST(NecOutputFaultReason, NamesEachFault) {
  EXPECT_EQ(NecOutputFaultReason(NecOutputFault::NotFinite), "(Werte nicht endlich)");
  EXPECT_EQ(NecOutputFaultReason(NecOutputFault::Impossible), "(Werte unmöglich)");
  EXPECT_EQ(NecOutputFaultReason(NecOutputFault::Incomplete), "(Ausgabe unvollständig)");
}

}  // namespace
}  // namespace antcalc
