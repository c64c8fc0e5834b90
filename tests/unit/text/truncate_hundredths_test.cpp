// TruncateToHundredths against exact decimal arithmetic: every digit of the
// binary value (glibc prints "%.800e" exactly), rounded half to even at the
// 15th significant digit, cut after the second decimal and read back as the
// nearest double; and against values worked out by hand, most of them where
// the quick integer way ends at 10^13.
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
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

double ExactReference(double value) {
  if (!std::isfinite(value) || value == 0) return value;
  const ExactDigits exact = ExactDigitsOf(value);
  const std::string& all = exact.digits;
  int exponent = exact.exponent;
  std::string digits = all.substr(0, 15);
  const bool beyondHalf = all.find_first_not_of('0', 16) != std::string::npos;
  const char next = all[15];
  if (next > '5' || (next == '5' && (beyondHalf || (digits.back() - '0') % 2 == 1))) {
    Increment(digits);
    if (digits.size() > 15) digits.pop_back(), ++exponent;
  }
  // The digits down to the hundredths' place, as a whole number of them.
  const int kept = exponent + 3;
  std::string hundredths = "0";
  if (kept >= 15)
    hundredths = digits + std::string(static_cast<std::size_t>(kept - 15), '0');
  else if (kept > 0)
    hundredths = digits.substr(0, static_cast<std::size_t>(kept));
  const std::string decimal = (value < 0 ? "-" : "") + hundredths + "e-2";
  const double nearest = std::strtod(decimal.c_str(), nullptr);
  // Digits beyond the largest double leave the value as it is.
  return std::isinf(nearest) ? value : nearest;
}

bool Same(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

TEST(TruncateToHundredths, EveryValueGivesItsExactDecimalCut) {
  std::mt19937_64 random(42);
  std::uniform_int_distribution<std::uint64_t> bits;
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> power(-20, 20);
  int wrong = 0;
  const int count = ReferenceValueCount();
  for (int i = 0; i < count && wrong < 10; ++i) {
    double value = 0;
    switch (i % 5) {
      case 0:  // any double
        do {
          const std::uint64_t b = bits(random);
          std::memcpy(&value, &b, sizeof value);
        } while (std::isnan(value));
        break;
      case 1:  // every magnitude, across the 10^13 where the quick way ends
        value = mantissa(random) * std::pow(10.0, power(random)) * (i % 10 < 5 ? 1 : -1);
        break;
      case 2: {  // depths as the table computes them: 25 row^2 / (4 F)
        const auto row = static_cast<std::int64_t>(random() % 20'001);
        const double focal = 1 + static_cast<double>(random() % 1'000'000) / 1000;
        value = static_cast<double>(25 * row * row) / (4 * focal);
        break;
      }
      case 3:  // hundredths a hair off, either side
        value = std::nextafter(static_cast<double>(random() % 10'000'000'000) / 100,
                               random() % 2 ? HUGE_VAL : -HUGE_VAL);
        break;
      default:  // whole numbers near the 15-digit limit
        value = static_cast<double>(random() % 100'000'000'000'000'000) / 1e3;
    }
    const double expected = ExactReference(value), actual = TruncateToHundredths(value);
    if (!Same(actual, expected)) {
      ++wrong;
      ADD_FAILURE() << std::hexfloat << value << ": " << actual << ", exactly " << expected;
    }
  }
}

struct KnownCut {
  double value;
  const char* expected;  // read as the double nearest to it
};

TEST(TruncateToHundredths, ValuesWorkedOutByHand) {
  std::setlocale(LC_NUMERIC, "C");  // the values by hand are read with a decimal point
  const KnownCut cuts[] = {
      // 0.28999999999999998...: 0.290000000000000 at 15 digits, not 0.28.
      {0.29, "0.29"},
      // 2.67499999999999982...: 2.67500000000000, cut to 2.67.
      {2.675, "2.67"},
      {-12.349, "-12.34"},
      {0.009, "0"},
      {-0.009, "-0"},  // cut towards zero, the sign kept
      {1e-300, "0"},
      {-1e-300, "-0"},
      {1234.5, "1234.5"},
      // Just below 10^13: 9999999999999.998046875 is 10000000000000.0 at 15
      // digits, not 9999999999999.99.
      {9999999999999.999, "10000000000000"},
      // 12345678901234.56640625: 12345678901234.6 at 15 digits.
      {12345678901234.567, "12345678901234.6"},
      {-12345678901234.567, "-12345678901234.6"},
      // Exact halves at the 16th digit go to the even 15th.
      {123456789012344.5, "123456789012344"},
      {123456789012345.5, "123456789012346"},
      // 2^53 = 9007199254740992: 9.00719925474099e15.
      {9007199254740993.0, "9007199254740990"},
      {1e20, "1e20"},
      {1.2345678901234567e20, "1.23456789012346e20"},
      // 1.79769313486232e308 lies beyond the largest double: it stays.
      {DBL_MAX, "1.7976931348623157e308"},
      {-DBL_MAX, "-1.7976931348623157e308"},
      {HUGE_VAL, "inf"},
      {-HUGE_VAL, "-inf"},
  };
  for (const KnownCut& cut : cuts) {
    const double expected = std::strtod(cut.expected, nullptr);
    EXPECT_TRUE(Same(TruncateToHundredths(cut.value), expected))
        << std::hexfloat << cut.value << ": " << TruncateToHundredths(cut.value) << ", by hand "
        << cut.expected;
    EXPECT_TRUE(Same(ExactReference(cut.value), expected)) << "the reference at " << cut.expected;
  }
  EXPECT_TRUE(Same(TruncateToHundredths(0.0), 0.0));
  EXPECT_TRUE(Same(TruncateToHundredths(-0.0), -0.0));
  EXPECT_TRUE(std::isnan(TruncateToHundredths(std::nan(""))));
}

}  // namespace
}  // namespace antcalc
