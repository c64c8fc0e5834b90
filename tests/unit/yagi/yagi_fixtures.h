// What the Yagi tests share: a computed design, the committed files read
// whole (unit/fixture_files.h), and the curves of the committed run.
#pragma once

#include <optional>
#include <string>

#include "nec/nec_output.h"
#include "unit/fixture_files.h"
#include "yagi/yagi_compute.h"
#include "yagi/yagi_curves.h"

namespace antcalc::test {

inline YagiData Computed(double frequency, int elements) {
  YagiData data;
  data.Frequency = frequency;
  data.ElementCount = elements;
  ComputeYagi(data);
  return data;
}

// The curves of the committed nec2c run of the 145 MHz 10-element design;
// none where the fixture is missing.
inline std::optional<YagiCurves> FixtureCurves() {
  const std::string text = ReadGzipFixture("nec2c_yagi_145_10_curves.out.gz");
  if (text.empty()) return std::nullopt;
  return CurvesFromResults(ReadNecResults(text));
}

}  // namespace antcalc::test
