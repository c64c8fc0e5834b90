// What the Yagi tests share: a computed design, and the committed files
// (decks, nec2c's outputs, some kept gzip-compressed) read whole, the
// curves among them.
#pragma once

#include <zlib.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "nec/nec_output.h"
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

inline std::string ReadFixture(const std::string& name) {
  std::ifstream file(std::string(ANTCALC_FIXTURES) + "/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// A fixture kept compressed; empty where it is missing.
inline std::string ReadGzipFixture(const std::string& name) {
  const std::string path = std::string(ANTCALC_FIXTURES) + "/" + name;
  std::string text;
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) return text;
  char buffer[65536];
  for (int n; (n = gzread(file, buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(n));
  gzclose(file);
  return text;
}

// The curves of the committed nec2c run of the 145 MHz 10-element design;
// none where the fixture is missing.
inline std::optional<YagiCurves> FixtureCurves() {
  const std::string text = ReadGzipFixture("nec2c_yagi_145_10_curves.out.gz");
  if (text.empty()) return std::nullopt;
  return CurvesFromResults(ReadNecResults(text));
}

}  // namespace antcalc::test
