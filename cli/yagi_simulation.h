// antcalc yagi … --simulate: the deck run through nec2c and its figures
// printed (gain, front-to-back ratio, feed-point impedance and SWR) under a
// heading that names the antenna: the design, or the tuned, matched one.
// Running and printing are apart, so that the files of a run are written
// only once every run of nec2c has given its figures.
#pragma once

#include <optional>
#include <string>

#include "cli/yagi_antenna.h"
#include "nec/antenna_temperature.h"
#include "nec/nec_output.h"

namespace antcalc {

// What nec2c gave for the deck's sweep and the cuts at its centre, and
// with G/T asked for, the figures of the whole pattern at the centre over
// the temperatures given.
struct YagiSimulation {
  NecSweep sweep, cuts;
  std::optional<GOverT> gOverT;
  SkyAndGround temperatures;
};

// Runs nec2c on the deck's sweep (an odd number of frequencies, the centre
// the middle one) and on the two cuts at the centre, with `temperatures`
// also on the whole sphere at the centre, at VE7BQH's elevation: the
// figures, or none
// with one line on standard error where nec2c is missing, fails, gives no
// figures or takes longer than `timeoutSeconds`. A signal while nec2c runs
// ends the program as that signal would, after the child is killed and its
// folder removed.
std::optional<YagiSimulation> SimulateYagi(const std::string& deck, int timeoutSeconds,
                                           std::optional<SkyAndGround> temperatures = {});

// The figures at the centre and the edges of the sweep on standard output.
void PrintYagiSimulation(const YagiSimulation& simulation, YagiAntenna antenna,
                         double elementDiameterMm);

}  // namespace antcalc
