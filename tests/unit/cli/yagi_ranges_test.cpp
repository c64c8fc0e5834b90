// The hint for elements beyond NEC-2's thin-wire limits: the figure it
// names is itself accepted, and near the limit.
#include "cli/yagi_ranges.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "unit/yagi/yagi_fixtures.h"
#include "yagi/yagi_nec.h"

namespace antcalc {
namespace {

// The figure after `lead` in `hint`, in mm.
double NamedMm(const std::string& hint, std::string_view lead) {
  EXPECT_EQ(hint.rfind(lead, 0), 0u) << hint;
  EXPECT_EQ(hint.substr(hint.size() - 3), " mm") << hint;
  return std::strtod(hint.c_str() + lead.size(), nullptr);
}

TEST(NecThinWireHint, NamesALimitThatIsItselfAccepted) {
  std::setlocale(LC_ALL, "C");
  for (const auto& [mhz, elements] :
       {std::pair{145.0, 10}, std::pair{145.0, 3}, std::pair{432.0, 15}, std::pair{14.0, 5},
        std::pair{10368.0, 7}}) {
    SCOPED_TRACE(std::to_string(mhz) + " MHz, " + std::to_string(elements) + " elements");
    const YagiData data = test::Computed(mhz, elements);
    const std::optional<NecThinWireProblem> thick =
        CheckNecThinWire(data, NecLargestExtendedElementDiameterMm(data) * 1.001);
    ASSERT_NE(thick, std::nullopt);
    const double largest = NamedMm(NecThinWireHint(*thick), "NEC-2 erlaubt hier höchstens ");
    EXPECT_EQ(CheckNecThinWire(data, largest), std::nullopt);
    EXPECT_GT(largest, thick->limitMm * 0.9);
    const std::optional<NecThinWireProblem> thin = CheckNecThinWire(data, 0);
    ASSERT_NE(thin, std::nullopt);
    const double thinnest = NamedMm(NecThinWireHint(*thin), "NEC-2 braucht hier mindestens ");
    EXPECT_EQ(CheckNecThinWire(data, thinnest), std::nullopt);
    EXPECT_LT(thinnest, thin->limitMm * 1.1);
  }
}

}  // namespace
}  // namespace antcalc
