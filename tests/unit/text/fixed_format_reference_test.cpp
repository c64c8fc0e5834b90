// FormatFixed against a slow reference that works from every digit of the
// exact binary value (glibc prints "%.800e" exactly), over millions of
// values of every magnitude: the fast digits must never differ.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "decimal_digits.h"
#include "reference_value_count.h"
#include "text/number_text.h"

namespace antcalc {
namespace {

// Rounded half away from zero to 11 significant digits, then to `decimals`
// places, from the exact digits.
std::string Reference(double value, int decimals) {
  const ExactDigits exact = ExactDigitsOf(value);
  const std::string& all = exact.digits;
  int exponent = exact.exponent;
  std::string digits = all.substr(0, 11);
  if (all[11] >= '5') {
    Increment(digits);
    if (digits.size() > 11) digits.pop_back(), ++exponent;
  }
  const long kept = exponent + decimals + 1;
  std::string scaled;
  if (kept >= 11) {
    scaled = digits + std::string(static_cast<std::size_t>(kept - 11), '0');
  } else if (kept >= 0) {
    scaled = digits.substr(0, static_cast<std::size_t>(kept));
    if (digits[static_cast<std::size_t>(kept)] >= '5') Increment(scaled);
  }
  const std::size_t first = scaled.find_first_not_of('0');
  scaled = first == std::string::npos ? "0" : scaled.substr(first);
  if (scaled.size() < static_cast<std::size_t>(decimals) + 1)
    scaled.insert(0, static_cast<std::size_t>(decimals) + 1 - scaled.size(), '0');
  if (decimals > 0) scaled.insert(scaled.size() - static_cast<std::size_t>(decimals), 1, '.');
  if (value < 0) scaled.insert(0, 1, '-');
  return scaled;
}

TEST(FixedFormatReference, EveryValueGivesTheExactDigits) {
  std::mt19937_64 random(20261222);
  std::uniform_int_distribution<int> places(0, 11);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> power(-30, 30);
  std::uniform_int_distribution<std::uint64_t> bits;
  int wrong = 0;
  const int count = ReferenceValueCount();
  for (int i = 0; i < count && wrong < 10; ++i) {
    double value = 0;
    switch (i % 5) {
      case 0:  // any finite double
        do {
          const std::uint64_t b = bits(random);
          std::memcpy(&value, &b, sizeof value);
        } while (!std::isfinite(value));
        break;
      case 1:  // the magnitudes the program shows
        value = mantissa(random) * std::pow(10.0, power(random));
        break;
      case 2:  // halves and near-halves at the places that are cut
        value = (std::floor(mantissa(random) * 1e6) + 0.5) / std::pow(10.0, places(random));
        break;
      case 3:  // hundredths as a calculation leaves them
        value = static_cast<double>(random() % 100'000'000) / 100.0 * (i % 10 < 5 ? 1 : -1);
        break;
      default:  // whole numbers up to 16 digits, beyond the 11 kept
        value = static_cast<double>(random() % 10'000'000'000'000'000) /
                std::pow(10.0, static_cast<double>(random() % 12));
    }
    const int decimals = places(random);
    const std::string expected = Reference(value, decimals);
    const std::string actual = FormatFixed(value, 0, decimals);
    if (actual != expected) {
      ++wrong;
      ADD_FAILURE() << std::hexfloat << value << " with " << decimals << " decimals: " << actual
                    << ", exactly " << expected;
    }
  }
}

}  // namespace
}  // namespace antcalc
