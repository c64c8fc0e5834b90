#include "cli/plot_on_terminal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "cli/message_text.h"
#include "cli/yagi_plot_cells.h"
#include "print/yagi_plot_sheet.h"
#include "system/end_by_signal.h"
#include "terminal/picture_below_output.h"

namespace antcalc {

namespace {

// The sheet's smallest text (the rings' figures, 6 of its 842 points
// across) is legible from this many pixels high; a smaller image blurs it.
constexpr double kLeastTextPixels = 7, kSmallestTextPoints = 6, kSheetPoints = 842;

}  // namespace

int ShowYagiPlotOnTerminal(const YagiCurves& curves, const std::string& title) {
  PictureForOutput sheet;
  sheet.aspect = YagiPlotAspect();
  const SheetPalette palette = YagiPlotPalette();
  sheet.palette = palette.colors;
  sheet.paletteSize = palette.used;
  sheet.pixels = [&](int width, int height) {
    return DrawYagiPlotRaster(curves, title, width, height);
  };
  sheet.leastPixelWidth =
      static_cast<int>(std::ceil(kSheetPoints * kLeastTextPixels / kSmallestTextPoints));
  sheet.cells = [&](int columns, int rows, int colorCount, bool braille) {
    return YagiPlotInCells(curves, title, columns, rows, colorCount, braille, Utf8Locale());
  };
  const PictureOutcome outcome = ShowPictureBelowOutput(sheet, Utf8Locale());
  if (outcome.signal != 0) EndBySignal(outcome.signal);
  if (!outcome.shown) {
    PrintErrorLine("das Blatt ließ sich im Terminal nicht zeigen");
    return 1;
  }
  if (outcome.unknownTerminal) {
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0')
      PrintErrorLine("Hinweis: TERM ist nicht gesetzt – das Blatt nur als Text");
    else
      PrintErrorLine("Hinweis: TERM „", term, "“ ist unbekannt – das Blatt nur als Text");
  }
  if (outcome.cellsForSmallWindow)
    PrintErrorLine("Hinweis: als Bild ab " + std::to_string(sheet.leastPixelWidth) +
                   " Pixel Breite: größeres Fenster oder Schrift");
  return 0;
}

}  // namespace antcalc
