#include "text/file_suffix.h"

#include <cctype>

namespace antcalc {

bool HasSuffix(std::string_view name, std::string_view suffix) {
  if (name.size() < suffix.size()) return false;
  const std::string_view ending = name.substr(name.size() - suffix.size());
  for (std::size_t i = 0; i < suffix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(ending[i])) != suffix[i]) return false;
  return true;
}

}  // namespace antcalc
