// The rib template's tiling counts its pages as reals: a drawing far too
// large for an int of pages is found too large, with no conversion out of
// range on the way (the sanitizer build checks float-cast-overflow).
#include "app/template_layout.h"

#include <gtest/gtest.h>

#include "unit/parabola/parabola_fixtures.h"

namespace antcalc {
namespace {

TEST(TemplateLayout, AFocusBeyondAnyPageCountIsTooLarge) {
  for (const double focal : {2147483648.0, 1e300}) {
    const TemplateLayout layout = LayOutTemplate(test::ComputedDish(0.5, focal, 1.2), Paper::A4);
    EXPECT_TRUE(layout.tiling.tooLarge) << focal;
    EXPECT_TRUE(layout.tiling.pages.empty()) << focal;
  }
}

}  // namespace
}  // namespace antcalc
