// The program itself: colour scheme, main menu loop and the ways out.
#pragma once

#include "platform/front_end.h"
#include "platform/program_end.h"

namespace antcalc {

// Runs the whole program on a front end until it ends, and says how it ended.
ProgramEnd RunAntcalc(FrontEnd& frontEnd);

}  // namespace antcalc
