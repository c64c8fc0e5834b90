// The layout of a dish's template as a whole: the rib's, and the segment's
// where one is asked for, worked out once for a run and handed to the page
// count, the drawing and the focal point's page alike.
#pragma once

#include <optional>

#include "parabola/parabola_data.h"
#include "print/gore_layout.h"
#include "print/page_frame.h"
#include "print/rib_layout.h"

namespace antcalc {

struct DishTemplateLayout {
  std::optional<Paper> paper;  // the PDF's; none for an SVG page
  RibLayout rib;
  std::optional<GoreLayout> gore;
};

// A PDF on `paper`, or one SVG page where there is none; with `gores` the
// segment follows the rib.
DishTemplateLayout LayOutDishTemplate(const ParabolaData& data, std::optional<Paper> paper,
                                      const std::optional<GoreRequest>& gores);

}  // namespace antcalc
