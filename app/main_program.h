// The program itself on a front end: the main menu and the ways out.
#pragma once

#include "console/front_end.h"
#include "console/program_end.h"

namespace antcalc {

// Runs the whole program on a front end until it ends, and says how it ended.
ProgramEnd RunAntcalc(FrontEnd& frontEnd);

}  // namespace antcalc
