// The optimiser's part of make bench: how long antcalc yagi F N --optimize
// takes for 145 × 10 (8 mm) and 432.2 × 15 (4 mm) on two cores, against
// the targets, and where the time goes: one nec2c solve of the search's
// deck (11 segments, five frequencies) and of the polish's (21 segments).
#pragma once

namespace antcalc::bench {

// Prints the figures; nothing where nec2c is not installed.
void RunOptimizeBench();

}  // namespace antcalc::bench
