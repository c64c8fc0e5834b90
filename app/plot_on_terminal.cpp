#include "app/plot_on_terminal.h"

#include <array>
#include <optional>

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
constexpr int kGlyphPixels = 8;
// The PC colours the sheet's are shown in: white ground, black, grey grid,
// and the blue, red and green of the curves.
constexpr std::uint8_t kGround = 15;
constexpr std::array<std::uint8_t, 6> kCellColors = {kGround, 0, 7, 1, 4, 2};

std::optional<Picture> SheetForCells(const YagiCurves& curves, const std::string& title) {
  const std::optional<SheetRaster> raster =
      DrawYagiPlotRaster(curves, title, kCellsWidth, kCellsHeight, true);
  if (!raster) return std::nullopt;
  Picture picture;
  picture.frame = CollectRows(NearestColorRows(raster->image, kPcPalette, kCellColors), kGround);
  picture.frame.Background = kGround;
  for (const RasterText& text : raster->texts) {
    const std::string characters = Utf8ToCp437(text.text);
    const int width = static_cast<int>(characters.size()) * kGlyphPixels;
    const int left = static_cast<int>(text.x) - (text.align < 0    ? 0
                                                 : text.align == 0 ? width / 2
                                                                   : width);
    // The glyph's cell around the text's middle height.
    picture.texts.push_back({left, static_cast<int>(text.baseline) - 10, 1, 0, characters});
  }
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
