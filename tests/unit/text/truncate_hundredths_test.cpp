// TruncateToHundredths against the plain way through decimal text (15
// significant digits, their shortest fixed digits cut after two decimals),
// over millions of values: the quick arithmetic must never differ.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string_view>

#include "reference_value_count.h"
#include "text/number_text.h"

namespace antcalc {
namespace {

double Reference(double value) {
  if (!std::isfinite(value)) return value;
  char text[400];
  auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 14);
  double kept = value;
  std::from_chars(text, written.ptr, kept);
  written = std::to_chars(text, text + sizeof text, kept, std::chars_format::fixed);
  std::string_view digits(text, static_cast<std::size_t>(written.ptr - text));
  const std::size_t point = digits.find('.');
  if (point != std::string_view::npos && digits.size() > point + 3)
    digits = digits.substr(0, point + 3);
  double truncated = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), truncated);
  return truncated;
}

bool Same(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

TEST(TruncateToHundredths, EveryValueAsThroughItsDecimalText) {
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
    const double expected = Reference(value), actual = TruncateToHundredths(value);
    if (!Same(actual, expected)) {
      ++wrong;
      ADD_FAILURE() << std::hexfloat << value << ": " << actual << ", through text " << expected;
    }
  }
  for (const double special : {0.0, -0.0, -0.001, 1e-300, -1e-300, HUGE_VAL, -HUGE_VAL})
    EXPECT_TRUE(Same(TruncateToHundredths(special), Reference(special))) << special;
}

}  // namespace
}  // namespace antcalc
