#include "app/plot_on_terminal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "app/message_text.h"
#include "app/nec_child.h"
#include "app/yagi_plot_sheet.h"
#include "graphics/pixel_rows.h"
#include "terminal/picture_below_output.h"
#include "text/cp437.h"

namespace antcalc {

namespace {

// The sheet for 80 x 25 text cells: 8 x 16 pixels a cell, so that a text
// of the sheet stands a character to the cell.
constexpr int kCellsWidth = 640, kCellsHeight = 400;
constexpr int kGlyphPixels = 8, kCellHeight = 16;
// The PC colours the sheet's are shown in: white ground, black, grey grid,
// and the blue, red and green of the curves.
constexpr std::uint8_t kGround = 15;
constexpr std::array<std::uint8_t, 6> kCellColors = {kGround, 0, 7, 1, 4, 2};

// The texts in the cells, a character to the cell: larger ones first; a
// text that would cover another goes a row down or up, or is left out
// where neither is free, so that no two texts run into each other.
std::vector<DeviceText> TextsInCells(std::vector<RasterText> texts) {
  constexpr int kColumns = kCellsWidth / kGlyphPixels, kRows = kCellsHeight / kCellHeight;
  std::stable_sort(texts.begin(), texts.end(),
                   [](const RasterText& a, const RasterText& b) { return a.size > b.size; });
  std::vector<std::array<bool, kColumns>> taken(kRows);
  std::vector<DeviceText> placed;
  for (const RasterText& text : texts) {
    // A line wider than the cells keeps what fits.
    const std::string characters = Utf8ToCp437(text.text).substr(0, kColumns);
    const int width = static_cast<int>(characters.size());
    if (width == 0) continue;
    const int anchor = static_cast<int>(std::lround(text.x / kGlyphPixels));
    const int column = std::clamp(anchor - (text.align < 0    ? 0
                                            : text.align == 0 ? width / 2
                                                              : width),
                                  0, kColumns - width);
    // The row that holds the text's middle height.
    const int row = static_cast<int>((text.baseline - text.size * 0.35) / kCellHeight);
    const auto free = [&](int r) {
      if (r < 0 || r >= kRows) return false;
      for (int c = column; c < column + width; ++c)
        if (taken[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]) return false;
      return true;
    };
    for (const int r : {row, row + 1, row - 1}) {
      if (!free(r)) continue;
      for (int c = column; c < column + width; ++c)
        taken[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = true;
      placed.push_back({column * kGlyphPixels, r * kCellHeight, 1, 0, characters});
      break;
    }
  }
  return placed;
}

std::optional<Picture> SheetForCells(const YagiCurves& curves, const std::string& title) {
  const std::optional<SheetRaster> raster =
      DrawYagiPlotRaster(curves, title, kCellsWidth, kCellsHeight, true);
  if (!raster) return std::nullopt;
  Picture picture;
  picture.frame = CollectRows(NearestColorRows(raster->image, kPcPalette, kCellColors), kGround);
  picture.frame.Background = kGround;
  picture.texts = TextsInCells(raster->texts);
  return picture;
}

}  // namespace

int ShowYagiPlotOnTerminal(const YagiCurves& curves, const std::string& title) {
  PictureForOutput sheet;
  sheet.aspect = YagiPlotAspect();
  const SheetPalette palette = YagiPlotPalette();
  sheet.palette = palette.colors;
  sheet.paletteSize = palette.used;
  sheet.pixels = [&](int width, int height) -> std::optional<RgbImage> {
    std::optional<SheetRaster> raster = DrawYagiPlotRaster(curves, title, width, height, false);
    if (!raster) return std::nullopt;
    return std::move(raster->image);
  };
  sheet.cells = [&] { return SheetForCells(curves, title); };
  const PictureOutcome outcome = ShowPictureBelowOutput(sheet, Utf8Locale());
  if (outcome.signal != 0) EndBySignal(outcome.signal);
  if (!outcome.shown) {
    PrintErrorLine("das Blatt ließ sich im Terminal nicht zeigen");
    return 1;
  }
  return 0;
}

}  // namespace antcalc
