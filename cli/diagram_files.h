// The diagram of a subcommand as files: drawn as the VGA adapter shows it,
// then written as PNG and as SVG, each where a path is given.
#pragma once

#include <functional>
#include <string>

namespace antcalc {

// `render` draws the diagram on the opened graphics device; false, with the
// line, where a file could not be written.
bool WriteDiagramFiles(const std::string& pngPath, const std::string& svgPath,
                       const std::function<void()>& render);

}  // namespace antcalc
