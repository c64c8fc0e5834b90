// Decimal digits as a string, for the reference ways of the number text's
// tests, which round in decimal where the code rounds in binary.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// Every decimal digit of |value|'s binary value (glibc prints "%.800e"
// exactly), and the power of ten of the first: |value| = 0.d1d2... * 10^(exponent + 1).
struct ExactDigits {
  std::string digits;
  int exponent = 0;
};
inline ExactDigits ExactDigitsOf(double value) {
  char buffer[832];
  std::snprintf(buffer, sizeof buffer, "%.800e", std::fabs(value));
  const char* e = std::strchr(buffer, 'e');
  ExactDigits exact;
  for (const char* p = buffer; p < e; ++p)
    if (*p >= '0' && *p <= '9') exact.digits += *p;
  exact.exponent = std::atoi(e + 1);
  return exact;
}

}  // namespace antcalc
