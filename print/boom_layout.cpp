#include "print/boom_layout.h"

#include <algorithm>
#include <cmath>

#include "print/template_tiling.h"

namespace antcalc {

namespace {

constexpr double kBand = 3.2;            // title, page map and the strips' labels
constexpr double kFootGap = 0.2;         // between the strips and the frame's foot
constexpr double kLeastColumn = 5.5;     // a strip and "D13 12345.5 mm" beside it
constexpr double kBeyondEnds = 1.0;      // boom shown beyond each end
constexpr double kSvgFrameWidth = 17.6;  // an A4 page's: room for the title and the bar

}  // namespace

BoomLayout LayOutBoomTemplate(double boomLengthCm, std::optional<Paper> paper) {
  BoomLayout layout{};
  layout.paper = paper;
  layout.band = kBand;
  const double extent = boomLengthCm + 2 * kBeyondEnds;
  if (!paper) {
    layout.stripLength = extent;
    layout.columns = 1;
    layout.columnWidth = kSvgFrameWidth;
    layout.frame = FrameAround(kSvgFrameWidth, std::max(kBand + extent + kFootGap, 10.5));
    layout.strips.push_back({-kBeyondEnds, boomLengthCm + kBeyondEnds, 0, 0});
    layout.pages = 1;
    return layout;
  }
  layout.frame = FrameOf(*paper);
  layout.stripLength = layout.frame.height - kBand - kFootGap;
  layout.columns = std::max(1, static_cast<int>(layout.frame.width / kLeastColumn));
  layout.columnWidth = layout.frame.width / layout.columns;
  const double step = layout.stripLength - kTileOverlap;
  const double count = std::max(1.0, std::ceil((extent - kTileOverlap) / step));
  // Far beyond any page count that is printed: not worth laying out.
  if (!(count <= 100000)) {
    layout.tooLarge = true;
    return layout;
  }
  const int strips = static_cast<int>(count);
  for (int k = 0; k < strips; ++k) {
    const double from = -kBeyondEnds + k * step;
    layout.strips.push_back(
        {from, from + layout.stripLength, k / layout.columns, k % layout.columns});
  }
  layout.pages = (strips + layout.columns - 1) / layout.columns;
  return layout;
}

}  // namespace antcalc
