// Whether a file's name ends in a suffix, the way users write them: ".PDF"
// names a PDF as well as ".pdf".
#pragma once

#include <string_view>

namespace antcalc {

// `suffix` in lower case, with its dot (".svg").
bool HasSuffix(std::string_view name, std::string_view suffix);

}  // namespace antcalc
