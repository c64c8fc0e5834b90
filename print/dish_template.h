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
#include "print/gore_layout.h"
#include "print/template_layout.h"
#include "print/template_pages.h"

namespace antcalc {

// The pages of a PDF template, known before anything is drawn.
TemplateTiling TileTemplate(const ParabolaData& data, Paper paper);

// The template's file as bytes, the same for the same dish on every run and
// under every locale (`paper` is ignored for an SVG); nothing where cairo
// is missing or fails. With `gores` the segment follows the rib: its pages
// after the rib's in a PDF, beside the rib on the SVG page.
std::optional<std::string> DrawDishTemplate(const ParabolaData& data, Paper paper,
                                            TemplateFormat format,
                                            const std::optional<GoreRequest>& gores = {});

}  // namespace antcalc
