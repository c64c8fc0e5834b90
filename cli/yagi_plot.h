// The NEC-2 curves of a Yagi as files: nec2c run on a curves deck made from
// any deck of the antenna (the design's, a tuned one), then the plot sheet
// and the two CSV files written where their paths are given. Running,
// drawing and writing are apart, so that nothing is written before every
// run of nec2c of the command has given its figures.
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
// `timeoutSeconds`: the curves, or none with the line. nec2c, the folder
// and the paths are checked by the caller beforehand. A signal while nec2c
// runs ends the program.
std::optional<YagiCurves> ComputeYagiCurves(const std::string& deck, double centreMhz,
                                            int timeoutSeconds);

// The files wanted, drawn and made but not yet written.
struct YagiCurvesBytes {
  std::string plot, sweepCsv, patternCsv;
};
// None, with the line, where cairo does not draw the sheet.
std::optional<YagiCurvesBytes> MakeYagiCurvesFiles(const YagiCurves& curves,
                                                   const std::string& title,
                                                   const YagiCurvesFiles& files);
// Writes the files wanted: 0, or 1 with the line.
int WriteYagiCurves(const YagiCurvesBytes& bytes, const YagiCurvesFiles& files);

}  // namespace antcalc
