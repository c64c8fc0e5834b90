// The committed files the unit tests compare with (decks, nec2c's outputs,
// some kept gzip-compressed), read whole, and a text cut into its lines.
#pragma once

#include <zlib.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace antcalc::test {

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

// The lines of `text`, without their line ends.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace antcalc::test
