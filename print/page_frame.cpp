#include "print/page_frame.h"

namespace antcalc {

namespace {

// The page around the frame, in cm.
constexpr double kMargin = 1.2;    // left blank by most printers
constexpr double kHeader = 0.7;    // the page number and the note to print at 100 %
constexpr double kBarStrip = 1.0;  // the vertical check bar
constexpr double kFoot = 1.0;      // the horizontal check bar

}  // namespace

PageFrame FrameOf(Paper paper) {
  PageFrame frame{};
  frame.paperWidth = paper == Paper::A4 ? 21.0 : 21.59;
  frame.paperHeight = paper == Paper::A4 ? 29.7 : 27.94;
  frame.left = kMargin + kBarStrip;
  frame.top = kMargin + kHeader;
  frame.width = frame.paperWidth - frame.left - kMargin;
  frame.height = frame.paperHeight - frame.top - kMargin - kFoot;
  return frame;
}

PageFrame FrameAround(double width, double height) {
  const double left = kMargin + kBarStrip, top = kMargin + kHeader;
  return {left + width + kMargin, top + height + kFoot + kMargin, left, top, width, height};
}

}  // namespace antcalc
