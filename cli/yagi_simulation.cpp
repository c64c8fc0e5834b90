#include "cli/yagi_simulation.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/front_to_rear_line.h"
#include "cli/message_text.h"
#include "cli/nec_failure_message.h"
#include "nec/nec_child.h"
#include "nec/nec_output.h"
#include "system/end_by_signal.h"
#include "text/number_text.h"
#include "yagi/yagi_curves.h"
#include "yagi/yagi_nec.h"

namespace antcalc {

std::optional<YagiSimulation> SimulateYagi(const std::string& deck, int timeoutSeconds,
                                           std::optional<SkyAndGround> temperatures) {
  // What is printed already shows while nec2c runs, and is not lost to a
  // signal that ends the program.
  std::fflush(stdout);
  // The sweep, and beside it the two cuts at the centre for the worst lobe
  // of the rear half.
  const std::vector<double> frequencies = DeckFrequencies(deck);
  const double centreMhz = frequencies.empty() ? NAN : frequencies[frequencies.size() / 2];
  const std::string cutsDeck = YagiCutsDeck(deck, centreMhz);
  std::vector<std::string> decks = {deck, cutsDeck};
  if (temperatures) decks.push_back(YagiFullSphereDeck(deck, centreMhz));
  const std::vector<NecChildRun> runs = RunNecChildren(decks, timeoutSeconds);
  for (const NecChildRun& run : runs) {
    if (run.signal != 0) EndBySignal(run.signal);
    if (!run.ok) {
      PrintNecFailure(run.failure);
      return std::nullopt;
    }
  }
  YagiSimulation simulation{ReadNecSweep(runs[0].output, deck),
                            ReadNecSweep(runs[1].output, cutsDeck)};
  NecOutputFault fault = simulation.sweep.fault != NecOutputFault::None ? simulation.sweep.fault
                                                                        : simulation.cuts.fault;
  if (temperatures && fault == NecOutputFault::None) {
    const NecResults sphere = ReadNecResults(runs[2].output, decks[2]);
    simulation.temperatures = *temperatures;
    if (sphere.fault == NecOutputFault::None && sphere.frequencies.size() == 1)
      simulation.gOverT = GOverTOf(sphere.frequencies[0], kVe7bqhElevationDeg, *temperatures);
    // A sphere with a direction missing is an output cut short.
    fault = sphere.fault != NecOutputFault::None ? sphere.fault
            : simulation.gOverT                  ? NecOutputFault::None
                                                 : NecOutputFault::Incomplete;
  }
  // The design's deck sweeps ±2 %, the tuned one ±3 %: as many points as
  // the deck asks for; the cuts give at least one.
  if (fault != NecOutputFault::None || frequencies.empty() ||
      simulation.sweep.points.size() != frequencies.size() || simulation.cuts.points.empty()) {
    PrintNecFailure(NecOutputFailure(fault));
    return std::nullopt;
  }
  return simulation;
}

void PrintYagiSimulation(const YagiSimulation& simulation, YagiAntenna antenna,
                         double elementDiameterMm) {
  const NecSweep& sweep = simulation.sweep;
  const NecSweep& cuts = simulation.cuts;
  const std::vector<NecPoint>& points = sweep.points;
  const NecPoint& centre = points[points.size() / 2];
  // Thin wires with the digits that tell them apart.
  const int decimals = elementDiameterMm >= 1 ? 1 : elementDiameterMm >= 0.01 ? 3 : 6;
  Print(std::string("\nNEC-2 (nec2c), ") +
        (antenna == YagiAntenna::Tuned       ? "abgestimmt und angepasst"
         : antenna == YagiAntenna::Optimized ? "optimiert, direkt gespeist"
                                             : "Entwurf nach den Regeln") +
        ", Freiraum, Elemente " + FormatDecimals(elementDiameterMm, decimals) + " mm:\n");
  Print("bei " + FormatDecimals(centre.frequencyMhz, 3) + " MHz Gewinn vorwärts " +
        FormatDecimals(centre.forwardGainDbi, 2) + " dBi, Vor-Rück-Verhältnis " +
        FormatDecimals(centre.forwardGainDbi - centre.backwardGainDbi, 2) + " dB\n");
  Print(FrontToRearLine(FrontToRearDb(cuts.points.front())));
  if (const std::optional<GOverT>& g = simulation.gOverT)
    Print("G/T " + FormatDecimals(g->dbPerK, 2) + " dB/K bei " +
          FormatDecimals(kVe7bqhElevationDeg, 0) + "° Elevation (T " +
          FormatDecimals(g->temperatureK, 0) + " K, Himmel " +
          FormatDecimals(simulation.temperatures.skyK, 0) + " K, Erde " +
          FormatDecimals(simulation.temperatures.groundK, 0) + " K)\n");
  for (const NecPoint* p : {&points.front(), &centre, &points.back()})
    Print(FormatDecimals(p->frequencyMhz, 3) + " MHz: Z = " + FormatDecimals(p->resistance, 1) +
          (FormatDecimals(p->reactance, 1)[0] == '-' ? " - j" : " + j") +
          FormatDecimals(std::abs(p->reactance), 1) + " Ohm, SWR " +
          FormatDecimals(StandingWaveRatio(p->resistance, p->reactance), 2) + " an 50 Ohm\n");
}

}  // namespace antcalc
