// A Yagi's plot sheet laid out for the text cells a terminal has: the
// title and figures as rows of text wrapped to the width, the two polar
// patterns and the three curves over the sweep as dots, as large as the
// window allows, every label in cells of its own.
#pragma once

#include <string>

#include "terminal/cell_canvas.h"
#include "yagi/yagi_curves.h"

namespace antcalc {

// The sheet in `columns` x `rows` cells (up to a largest size) for a
// terminal of `colorCount` colours (as ColorCountOf gives them; below 8
// monochrome, where grids are sparser dots than curves); braille dots, or
// half blocks where `braille` is false. `utf8`: the texts keep their
// characters, else they are spelled in ASCII.
CellRows YagiPlotInCells(const YagiCurves& curves, const std::string& title, int columns, int rows,
                         int colorCount, bool braille, bool utf8);

}  // namespace antcalc
