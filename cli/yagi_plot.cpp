#include "cli/yagi_plot.h"

#include <cstdio>
#include <optional>

#include "cli/message_text.h"
#include "cli/nec_failure_message.h"
#include "cli/output_file.h"
#include "cli/yagi_curves_csv.h"
#include "nec/nec_child.h"
#include "print/yagi_plot_sheet.h"
#include "system/end_by_signal.h"
#include "text/number_text.h"
#include "yagi/yagi_curves.h"

namespace antcalc {

std::string YagiPlotTitle(const YagiData& data, double elementDiameterMm) {
  const int decimals = elementDiameterMm >= 1 ? 1 : elementDiameterMm >= 0.01 ? 3 : 6;
  return std::to_string(data.ElementCount) + "-Element-Yagi für " + FormatShortest(data.Frequency) +
         " MHz, Elementdurchmesser " + FormatDecimals(elementDiameterMm, decimals) + " mm";
}

std::optional<YagiCurves> ComputeYagiCurves(const std::string& deck, double centreMhz,
                                            int timeoutSeconds) {
  // What is printed already shows while nec2c runs.
  std::fflush(stdout);
  const std::string curvesDeck = YagiCurvesDeck(deck, centreMhz);
  const NecChildRun run = RunNecChild(curvesDeck, timeoutSeconds);
  if (run.signal != 0) EndBySignal(run.signal);
  if (!run.ok) {
    PrintNecFailure(run.failure);
    return std::nullopt;
  }
  const CurvesReading reading = ReadCurves(ReadNecResults(run.output, curvesDeck));
  if (!reading.curves)
    PrintErrorLine("nec2c hat die Kurven nicht berechnet " + NecOutputFaultReason(reading.fault));
  return reading.curves;
}

std::optional<YagiCurvesBytes> MakeYagiCurvesFiles(const YagiCurves& curves,
                                                   const std::string& title,
                                                   const YagiCurvesFiles& files) {
  YagiCurvesBytes bytes;
  if (!files.plot.empty()) {
    const std::optional<PlotFormat> format = PlotFormatOf(files.plot);
    const std::optional<std::string> sheet =
        format ? DrawYagiPlot(curves, title, *format) : std::nullopt;
    if (!sheet) {
      PrintErrorLine("cairo hat das Blatt „", files.plot, "“ nicht gezeichnet", CutAt::Front);
      return std::nullopt;
    }
    bytes.plot = *sheet;
  }
  if (!files.sweepCsv.empty()) bytes.sweepCsv = SweepCsv(curves);
  if (!files.patternCsv.empty()) bytes.patternCsv = PatternCsv(curves);
  return bytes;
}

int WriteYagiCurves(const YagiCurvesBytes& bytes, const YagiCurvesFiles& files) {
  if (!files.plot.empty() && !WriteOutputFile(files.plot, bytes.plot)) return 1;
  if (!files.sweepCsv.empty() && !WriteOutputFile(files.sweepCsv, bytes.sweepCsv)) return 1;
  if (!files.patternCsv.empty() && !WriteOutputFile(files.patternCsv, bytes.patternCsv)) return 1;
  return 0;
}

}  // namespace antcalc
