#include "cli/tuned_elements_json.h"

#include <optional>

namespace antcalc {

void WriteTunedElementsJson(JsonWriter& json, const std::vector<TunedElement>& elements,
                            std::string_view lengthKey) {
  JsonBeginArray(json, "elements", JsonLayout::Lines);
  for (const TunedElement& e : elements) {
    JsonBeginObject(json, JsonLayout::OneLine);
    JsonString(json, "name", e.name);
    JsonFixed(json, "design_length_mm", e.designMm, 1);
    JsonFixed(json, lengthKey, e.tunedMm, 1);
    JsonFixed(json, "boom_correction_mm", e.boomCorrectionMm, 1);
    JsonFixed(json, "cut_length_mm", e.cutMm, 1);
    JsonFixed(json, "position_mm", e.positionMm, 1);
    JsonFixed(json, "hole_diameter_mm", e.holeMm > 0 ? std::optional(e.holeMm) : std::nullopt, 1);
    JsonEndObject(json);
  }
  JsonEndArray(json);
}

}  // namespace antcalc
