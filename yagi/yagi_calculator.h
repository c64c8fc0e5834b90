// The VHF Yagi calculator, menu choice 2.
#pragma once

namespace antcalc {

void RunYagiCalculator();

}  // namespace antcalc
