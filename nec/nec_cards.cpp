#include "nec/nec_cards.h"

#include <charconv>

namespace antcalc {

std::string CardNumber(double value, int digits) {
  char text[32];
  const auto result =
      std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits);
  return std::string(text, result.ptr);
}

}  // namespace antcalc
