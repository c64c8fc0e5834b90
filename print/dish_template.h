// The full-scale template of a dish's rib: the parabola from the axis to
// the rim at 1:1, ticks and depth figures every 5 cm as in the table and at
// the rim, the focal point and a title block; as a PDF tiled over A4 or
// letter pages with overlap, alignment marks, a page map on the first page,
// and on every page its number, the note to print at 100 % and a
// horizontal and a vertical 10 cm check bar; or as one SVG page with the
// same notes and bars.
#pragma once

#include <optional>
#include <string>

#include "parabola/parabola_data.h"
#include "print/dish_template_layout.h"

namespace antcalc {

// The template's file as bytes, drawn as laid out: a PDF on the layout's
// paper, or one SVG page where it has none; the same for the same dish on
// every run and under every locale; nothing where cairo is missing or fails.
// With a segment it follows the rib: its pages after the rib's in a PDF,
// beside the rib on the SVG page.
std::optional<std::string> DrawDishTemplate(const ParabolaData& data,
                                            const DishTemplateLayout& layout);

}  // namespace antcalc
