// A picture as SVG: its lines, arcs and pixels as vector strokes, its texts
// as real text at the same places, on the picture's own pixel grid, so that
// it scales for print.
#pragma once

#include <string>

#include "graphics/picture.h"

namespace antcalc {

std::string PictureSvg(const Picture& picture);

}  // namespace antcalc
