// A Yagi's NEC-2 curves on one sheet drawn with cairo: the E-plane and
// H-plane patterns as polar diagrams with their half-power beam widths,
// and gain, front-to-back ratio and SWR over the sweep as curves. The same
// curves give the same bytes under every locale.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "graphics/rgb_image.h"
#include "yagi/yagi_curves.h"

namespace antcalc {

enum class PlotFormat { Png, Svg, Pdf };

// The format a file name's ending asks for (".png", ".svg", ".pdf", in any
// case); nothing for any other name.
std::optional<PlotFormat> PlotFormatOf(const std::string& path);

// The sheet under `title` (the design: elements, frequency, diameter);
// nothing where cairo is missing or failed.
std::optional<std::string> DrawYagiPlot(const YagiCurves& curves, const std::string& title,
                                        PlotFormat format);

// An axis's step: 1, 2 or 5 times a power of ten that cuts `span` into
// about `parts` parts; and the decimals its figures need.
double NiceStep(double span, int parts);
int DecimalsOf(double step);

// The figures under the title at the centre frequency: where they are from,
// then each figure by itself ("Gewinn 13.20 dBi", ...), for a line that
// joins them or rows that wrap between them.
std::vector<std::string> YagiPlotFigures(const YagiCurves& curves);

// The sheet's width over its height (A4 across).
double YagiPlotAspect();

// The colours the sheet is drawn in, and the blends of each with the white
// ground that its smoothed edges have, so that the sheet keeps its look in
// 16 palette colours; the number of entries used.
struct SheetPalette {
  std::array<Rgb, 16> colors{};
  int used = 0;
};
SheetPalette YagiPlotPalette();

// The sheet on a raster of `width` x `height` pixels, as large as it fits
// keeping its shape, at the top left on white. Nothing where cairo is
// missing or failed.
std::optional<RgbImage> DrawYagiPlotRaster(const YagiCurves& curves, const std::string& title,
                                           int width, int height);

}  // namespace antcalc
