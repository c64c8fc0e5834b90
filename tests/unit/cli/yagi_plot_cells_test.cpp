// The plot sheet of the committed nec2c run laid out for text cells: the
// window's size up to the largest, the header's figures wrapped to the
// width, never cut, ASCII where the locale has no UTF-8.
#include "cli/yagi_plot_cells.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "text/utf8.h"
#include "unit/yagi/yagi_fixtures.h"

namespace antcalc {
namespace {

using test::FixtureCurves;

constexpr const char* kTitle = "10-Element-Yagi für 145 MHz, Elementdurchmesser 10.3 mm";

std::string RowText(const std::vector<PictureCell>& row) {
  std::string text;
  for (const PictureCell& cell : row) AppendUtf8(text, cell.character);
  return text;
}

int DotCells(const CellRows& rows) {
  int dots = 0;
  for (const auto& row : rows)
    for (const PictureCell& cell : row)
      dots += cell.character >= 0x2800 && cell.character <= 0x28FF;
  return dots;
}

struct Window {
  int columns, rows, sheetColumns, sheetRows;
};

TEST(YagiPlotInCells, FillsTheWindowUpToTheLargestAndWrapsTheHeaderToItsWidth) {
  const std::optional<YagiCurves> curves = FixtureCurves();
  ASSERT_TRUE(curves);
  int smallerDots = 0;
  for (const Window w : {Window{60, 16, 60, 16}, Window{80, 22, 80, 22}, Window{100, 48, 100, 48},
                         Window{300, 100, 160, 60}}) {
    SCOPED_TRACE(w.columns);
    const CellRows rows = YagiPlotInCells(*curves, kTitle, w.columns, w.rows, 256, true, true);
    ASSERT_EQ(static_cast<int>(rows.size()), w.sheetRows);
    std::string header;
    for (int row = 0; row < 5; ++row) {
      ASSERT_EQ(static_cast<int>(rows[row].size()), w.sheetColumns);
      header += RowText(rows[row]) + " ";
    }
    for (const char* figure : {"10-Element-Yagi", "Gewinn 13.22 dBi,",
                               "Vor-Rück-Verhältnis 14.97 dB,", "Z = 35.1 + j50.2 Ω,", "SWR 3.25"})
      EXPECT_NE(header.find(figure), std::string::npos) << figure << " in " << header;
    EXPECT_GT(DotCells(rows), smallerDots);
    smallerDots = DotCells(rows);
  }
}

TEST(YagiPlotInCells, WithoutUtf8EveryTextIsAscii) {
  const std::optional<YagiCurves> curves = FixtureCurves();
  ASSERT_TRUE(curves);
  const CellRows rows = YagiPlotInCells(*curves, kTitle, 80, 22, 8, true, false);
  std::string all;
  for (const auto& row : rows)
    for (const PictureCell& cell : row) {
      if (cell.character >= 0x2800 && cell.character <= 0x28FF) continue;
      EXPECT_LT(cell.character, 0x80u) << RowText(row);
    }
  for (const auto& row : rows) all += RowText(row) + "\n";
  EXPECT_NE(all.find("Vor-Rueck-Verhaeltnis"), std::string::npos) << all;
  EXPECT_NE(all.find(" Ohm,"), std::string::npos) << all;
}

}  // namespace
}  // namespace antcalc
