// Decimal digits as a string, for the reference ways of the number text's
// tests, which round in decimal where the code rounds in binary.
#pragma once

#include <string>

namespace antcalc {

// Adds one to a string of decimal digits; a carry out of the first digit
// makes it one digit longer.
inline void Increment(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

}  // namespace antcalc
