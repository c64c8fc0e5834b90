// The table part of make bench: how long the dish calculator takes from the
// last key of its questions to the end of the depth table, on the screen and
// on the printer, for dishes up to the largest, run in-process.
#pragma once

namespace antcalc::bench {

// Prints the figures against the targets.
void RunTableBench();

}  // namespace antcalc::bench
