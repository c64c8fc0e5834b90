// antcalc yagi … --simulate: the deck run through nec2c and its figures
// printed (gain, front-to-back ratio, feed-point impedance and SWR) under a
// heading that names the antenna: the design, or the tuned, matched one.
#pragma once

#include <string>

#include "app/yagi_antenna.h"

namespace antcalc {

// The figures at the centre and the edges of the deck's sweep (an odd
// number of frequencies, the centre the middle one) on standard output;
// the status: 0, or 1 with one line on standard error where nec2c is
// missing, fails, gives no figures or takes longer than `timeoutSeconds`.
// A signal while nec2c runs ends the program as that signal would, after
// the child is killed and its folder removed.
int RunYagiSimulation(const std::string& deck, YagiAntenna antenna, double elementDiameterMm,
                      int timeoutSeconds);

}  // namespace antcalc
