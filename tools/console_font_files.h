// What the font generators share: reading a gzipped console font file, and
// the characters some fonts list under a near twin.
#pragma once

#include <optional>
#include <string>

namespace antcalc::tools {

std::optional<std::string> ReadGzipFile(const std::string& path);

// ► and ◄ stand under ▶ and ◀ in some fonts; other characters are their own.
char32_t Twin(char32_t c);

}  // namespace antcalc::tools
