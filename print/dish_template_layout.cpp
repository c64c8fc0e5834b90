#include "print/dish_template_layout.h"

namespace antcalc {

DishTemplateLayout LayOutDishTemplate(const ParabolaData& data, std::optional<Paper> paper,
                                      const std::optional<GoreRequest>& gores) {
  DishTemplateLayout layout{paper, LayOutRibTemplate(data, paper), std::nullopt};
  if (gores) layout.gore = LayOutGoreTemplate(data, *gores, paper);
  return layout;
}

}  // namespace antcalc
