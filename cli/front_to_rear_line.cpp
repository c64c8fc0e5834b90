#include "cli/front_to_rear_line.h"

#include "text/number_text.h"

namespace antcalc {

std::string FrontToRearLine(double frontToRearDb) {
  return "F/R " + FormatDecimals(frontToRearDb, 2) +
         " dB (Vor-Rück-Verhältnis zur schlechtesten rückwärtigen Keule)\n";
}

}  // namespace antcalc
