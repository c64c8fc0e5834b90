// The template part of make bench: how long antcalc dish takes to write the
// 3 m dish's rib template and its template with 3 segments as A4 PDFs, side
// by side with the layouts and the drawing measured in-process, so that a
// layout worked out more than once per run shows as a ratio.
#pragma once

namespace antcalc::bench {

// Prints the figures against the targets; nothing where cairo is missing.
void RunTemplateBench();

}  // namespace antcalc::bench
