// Text for a terminal whose character set is not UTF-8: the German letters,
// quotes and dashes of the program's messages written with ASCII alone.
#pragma once

#include <string>
#include <string_view>

namespace antcalc {

// ä → ae, ß → ss, „ “ → ", – → -, × → x, …; any other character beyond ASCII
// becomes '?'.
std::string TransliterateToAscii(std::string_view utf8);

}  // namespace antcalc
