// A rectangle on a template's sheet, in cm, y down the page: what a text,
// a tile or a title block covers.
#pragma once

namespace antcalc {

struct Box {
  double left, top, right, bottom;
  bool Meets(const Box& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  bool Holds(const Box& other) const {
    return left <= other.left && other.right <= right && top <= other.top && other.bottom <= bottom;
  }
};

}  // namespace antcalc
