#include "console/program_end.h"

#include <cstdio>

namespace antcalc {

std::string FaultLine(int number, unsigned segment, unsigned offset) {
  char line[64];
  std::snprintf(line, sizeof line, "Runtime error %03d at %04X:%04X.", number, segment & 0xFFFFu,
                offset & 0xFFFFu);
  return line;
}

void RaiseFault(int number, unsigned segment, unsigned offset) {
  throw ProgramEnd{number, FaultLine(number, segment, offset), 0};
}

}  // namespace antcalc
