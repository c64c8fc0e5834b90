// Text for a terminal whose character set is not UTF-8: the German letters,
// quotes and dashes of the program's messages written with ASCII alone.
#pragma once

#include <string>
#include <string_view>

namespace antcalc {

// ä → ae, ß → ss, „ “ → ", – → -, × → x, ± → +/-, ° → " Grad", …; any other
// character beyond ASCII becomes '?'.
std::string TransliterateToAscii(std::string_view utf8);

// For ISO-8859-1 and ISO-8859-15: the characters both have in common
// (umlauts, ß, °, ±, ×, µ …) as their single bytes, every other one as
// TransliterateToAscii spells it, so that a column of text stays a column.
std::string TransliterateToLatin(std::string_view utf8);

}  // namespace antcalc
