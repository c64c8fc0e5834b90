// The checks the dish and Yagi commands make before anything is written, and
// the lines they share: a PDF template's page count, cairo for a drawing, the
// paths to be written, and a template cairo did not draw.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "cli/output_names.h"

namespace antcalc {

// False, with the line, where a PDF template would need more than
// kMostTemplatePages pages, or where no tiling fits it at all.
bool CheckTemplatePages(bool tooLarge, std::size_t pages);

// What is drawn with cairo: the line for its missing library names it.
enum class CairoDrawing { Template, Sheet };

// False, with the line, where libcairo cannot be loaded.
bool CheckCairo(CairoDrawing drawing);

// False, with CheckOutputPath's line, at the first output that cannot be
// written, in the order given; "-", the terminal of --plot -, is no path
// (the names' check lets no other option name it).
bool CheckOutputPaths(const std::vector<NamedOutput>& outputs);

// The line for a template at `path` that cairo did not draw.
void PrintTemplateNotDrawn(const std::string& path);

}  // namespace antcalc
