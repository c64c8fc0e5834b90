#include "parabola/parabola_depth_table.h"

#include "text/number_text.h"

namespace antcalc {

std::string DepthHalfLine(const DepthRow& row, bool left) {
  return FormatFixed(row.AxisDistance, left ? 15 : 12, 0) + " cm" + FormatFixed(row.Depth, 12, 2) +
         " cm";
}

void WriteDepthTable(const ParabolaData& data, const DepthTableOutput& out) {
  for (int i = 0; i <= data.RowCount; ++i) {
    const bool left = i % 2 == 0;
    out.writeText(DepthHalfLine(data.DepthTable[i], left));
    if (!left) out.writeLineEnd();
  }
}

}  // namespace antcalc
