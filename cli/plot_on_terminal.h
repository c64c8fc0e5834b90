// A Yagi's plot sheet shown on the terminal below the command's text
// (`--plot -`): as an image where the terminal shows pixels, else in text
// cells.
#pragma once

#include <string>

#include "yagi/yagi_curves.h"

namespace antcalc {

// 0, or 1 with the line where the sheet could not be shown; a signal
// meanwhile ends the program, the terminal given back first.
int ShowYagiPlotOnTerminal(const YagiCurves& curves, const std::string& title);

}  // namespace antcalc
