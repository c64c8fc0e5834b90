// The lines of the depth table, the same on the screen and on paper: two rows
// to a line, even rows on the left, odd rows on the right.
#pragma once

#include <string>
#include <string_view>

#include "parabola/parabola_data.h"

namespace antcalc {

// One half of a depth table line: an even row fills the left half (15 + 3 +
// 12 + 3 columns), an odd row the right half (12 + 3 + 12 + 3).
std::string DepthHalfLine(const DepthRow& row, bool left);

// Where the table goes: a half line at a time, and the end of a full line.
struct DepthTableOutput {
  void (*writeText)(std::string_view text);
  void (*writeLineEnd)();
};

// Writes rows 0 to RowCount; a last even row is left without its line end.
void WriteDepthTable(const ParabolaData& data, const DepthTableOutput& out);

}  // namespace antcalc
