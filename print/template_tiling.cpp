#include "print/template_tiling.h"

namespace antcalc {

Box TileAt(double left, double top, double width, double height, int row, int column) {
  const double x = left + column * (width - kTileOverlap);
  const double y = top + row * (height - kTileOverlap);
  return {x, y, x + width, y + height};
}

}  // namespace antcalc
