// The diagram part of make bench: how long from the key that opens a diagram
// until it is fully sent, and how many bytes, for each way a terminal shows
// it (sixel, kitty, text cells), with a fake terminal on the pty answering
// the capability queries.
#pragma once

namespace antcalc::bench {

// Prints the figures against the targets. False if a run failed.
bool RunDiagramBench();

}  // namespace antcalc::bench
