// Where a diagram's time goes, in-process: drawing it on the graphics
// device, scaling it and placing its texts, and encoding it as sixel or as
// a PNG for kitty, at the sizes the diagram bench sends.
#pragma once

namespace antcalc::bench {

// Prints each stage's median time.
void RunDiagramStages(bool coldOnly = false);

}  // namespace antcalc::bench
