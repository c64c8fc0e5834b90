// The NEC-2 curves of a Yagi as files: nec2c run on a curves deck made from
// any deck of the antenna (the design's, a tuned one), then the plot sheet
// and the two CSV files written where their paths are given.
#pragma once

#include <optional>
#include <string>

#include "yagi/yagi_curves.h"
#include "yagi/yagi_data.h"

namespace antcalc {

struct YagiCurvesFiles {
  std::string plot, sweepCsv, patternCsv;  // empty: not wanted
  bool plotOnTerminal = false;             // the sheet shown later, below the text
};

inline bool WantsCurves(const YagiCurvesFiles& files) {
  return !files.plot.empty() || !files.sweepCsv.empty() || !files.patternCsv.empty() ||
         files.plotOnTerminal;
}

// The sheet's title: "10-Element-Yagi für 145 MHz, Elementdurchmesser 10.3 mm".
std::string YagiPlotTitle(const YagiData& data, double elementDiameterMm);

// Runs nec2c on the curves deck of `deck` around `centreMhz` for at most
// `timeoutSeconds` and writes the files wanted: 0, or 1 with the line. The
// curves are kept in `curves` for the sheet shown on the terminal.
// nec2c, the folder and the paths are checked by the caller beforehand. A
// signal while nec2c runs ends the program.
int WriteYagiCurves(const std::string& deck, double centreMhz, const std::string& title,
                    const YagiCurvesFiles& files, int timeoutSeconds,
                    std::optional<YagiCurves>& curves);

}  // namespace antcalc
