#include "console_font_files.h"

#include <zlib.h>

#include <array>

namespace antcalc::tools {

std::optional<std::string> ReadGzipFile(const std::string& path) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::string data;
  std::array<char, 65536> chunk{};
  int n = 0;
  while ((n = gzread(file, chunk.data(), static_cast<unsigned>(chunk.size()))) > 0) {
    data.append(chunk.data(), static_cast<std::size_t>(n));
  }
  const bool ok = n == 0;
  gzclose(file);
  if (!ok) return std::nullopt;
  return data;
}

char32_t Twin(char32_t c) {
  switch (c) {
    case U'►':
      return U'▶';
    case U'◄':
      return U'◀';
    default:
      return c;
  }
}

}  // namespace antcalc::tools
