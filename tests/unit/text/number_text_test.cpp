#include "text/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace antcalc {
namespace {

struct FixedCase {
  double value;
  int width;
  int decimals;
  const char* expected;
};

TEST(FormatFixed, RoundsAndAligns) {
  const FixedCase cases[] = {
      // Ties go away from zero on the exact binary value cut to 11 digits.
      {0.15, 0, 1, "0.2"},
      {2.675, 0, 2, "2.68"},
      {0.125, 0, 2, "0.13"},
      {-0.125, 0, 2, "-0.13"},
      {2.5, 0, 0, "3"},
      {-2.5, 0, 0, "-3"},
      {13.9507, 0, 1, "14.0"},
      {9.96, 0, 1, "10.0"},
      {0.5, 0, 0, "1"},
      {0.49, 0, 0, "0"},
      {0.004, 0, 2, "0.00"},
      // Only 11 significant digits; the rest are zeros.
      {1e15 + 0.3, 0, 1, "1000000000000000.0"},
      {123456789012.6, 0, 0, "123456789010"},
      {100000000005.0, 0, 0, "100000000010"},  // an exact tie at the 12th digit
      {1.0 / 3.0, 0, 11, "0.33333333333"},
      {2.0 / 3.0, 0, 11, "0.66666666667"},
      {99999999999.5, 0, 0, "100000000000"},
      {0.999999999995, 0, 11, "0.99999999999"},  // just below the tie in binary
      {1e-12, 0, 11, "0.00000000000"},
      {5e-12, 0, 11, "0.00000000001"},
      // A negative value keeps its sign when it rounds to zero; -0.0 has none.
      {-0.01, 0, 1, "-0.0"},
      {-0.4, 0, 0, "-0"},
      {-0.0, 0, 2, "0.00"},
      {0.0, 0, 0, "0"},
      // Decimals clamp to 0..11.
      {1.5, 0, 20, "1.50000000000"},
      {1.5, 0, -3, "2"},
      // Width pads in front and never cuts.
      {3.14159, 8, 3, "   3.142"},
      {-3.14159, 8, 3, "  -3.142"},
      {1234.5, 3, 1, "1234.5"},
      {7.0, -2, 0, "7"},
      {std::numeric_limits<double>::denorm_min(), 0, 3, "0.000"},
  };
  for (const FixedCase& c : cases) {
    EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.expected)
        << "value " << c.value << " width " << c.width << " decimals " << c.decimals;
  }
}

TEST(FormatFixed, HugeValueHasAllItsIntegerDigits) {
  EXPECT_EQ(FormatFixed(1e300, 0, 1), "1" + std::string(300, '0') + ".0");
}

TEST(FormatFixed, NonFiniteDoesNotCrash) {
  EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity(), 5, 2), " +Inf");
  EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::infinity(), 0, 2), "-Inf");
  EXPECT_EQ(FormatFixed(std::nan(""), 0, 2), "NaN");
}

TEST(FormatInteger, SignAndWidth) {
  EXPECT_EQ(FormatInteger(42, 5), "   42");
  EXPECT_EQ(FormatInteger(-42, 5), "  -42");
  EXPECT_EQ(FormatInteger(0, 0), "0");
  EXPECT_EQ(FormatInteger(-123456, 3), "-123456");
}

TEST(FormatIntoMaxLength, CapsWidthThenCutsThenPads) {
  EXPECT_EQ(FormatFixed(1234.5, 5, 1, 5), "1234.");
  EXPECT_EQ(FormatFixed(5.25, 4, 2, 6), "5.25");
  EXPECT_EQ(FormatFixed(5.25, 8, 2, 6), "  5.25");
  EXPECT_EQ(FormatFixed(-0.5, 0, 3, 2), "-0");
  EXPECT_EQ(FormatInteger(-12345, 0, 3), "-12");
  EXPECT_EQ(FormatInteger(7, 10, 4), "   7");
  EXPECT_EQ(FormatInteger(7, 10, 0), "");
}

struct RealCase {
  const char* text;
  double expected;
};

TEST(ParseReal, AcceptsTheGrammar) {
  const double inf = std::numeric_limits<double>::infinity();
  const RealCase cases[] = {
      {"0", 0.0},
      {"12", 12.0},
      {"+2.5", 2.5},
      {"-2.5", -2.5},
      {".", 0.0},
      {"5.", 5.0},
      {".5", 0.5},
      {"1e3", 1000.0},
      {"1E+3", 1000.0},
      {"25e-1", 2.5},
      {".e5", 0.0},
      {"0.1", 0.1},
      {"144.3", 144.3},
      {"000123.4500", 123.45},
      {"1.7976931348623157e308", std::numeric_limits<double>::max()},
      {"1e-310", 1e-310},
      {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
      {"1e309", inf},
      {"-1e400", -inf},
      {"1e99999999999999999999", inf},
      {"0.00001e310", 1e305},
      {"1e-400", 0.0},
      {"0e999999", 0.0},
  };
  for (const RealCase& c : cases) {
    const std::optional<double> result = ParseReal(c.text);
    ASSERT_TRUE(result.has_value()) << c.text;
    EXPECT_EQ(*result, c.expected) << c.text;
  }
}

TEST(ParseReal, KeepsTheSignOfZero) {
  EXPECT_TRUE(std::signbit(*ParseReal("-.")));
  EXPECT_TRUE(std::signbit(*ParseReal("-1e-999")));
  EXPECT_FALSE(std::signbit(*ParseReal("0.0")));
}

TEST(ParseReal, RefusesOtherText) {
  for (const char* text : {"", "+", "-", "2,5", "1x", "e5", "1e", "1e+", "--1", "+-1", "1.2.3",
                           " 1", "1 ", "1e5.0", "inf", "nan", "0x10", "$10", "1_000"}) {
    EXPECT_FALSE(ParseReal(text).has_value()) << '"' << text << '"';
  }
}

struct IntegerCase {
  const char* text;
  long expected;
};

TEST(ParseInteger, AcceptsTheGrammar) {
  const IntegerCase cases[] = {
      {"0", 0},
      {"+5", 5},
      {"-17", -17},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483647", -2147483647},
      {"70000", 70000},
      {"$ff", 255},
      {"$FF", 255},
      {"-$10", -16},
      {"$7FFFFFFF", 2147483647},
  };
  for (const IntegerCase& c : cases) {
    const std::optional<long> result = ParseInteger(c.text);
    ASSERT_TRUE(result.has_value()) << c.text;
    EXPECT_EQ(*result, c.expected) << c.text;
  }
}

TEST(ParseInteger, RefusesOtherText) {
  for (const char* text : {"", "+", "-", "1x", "3.5", "1e3", "$", "-$", "$G", "$-1", "2147483648",
                           "-2147483648", "$80000000", "99999999999999999999", " 1", "1 ", "++1"}) {
    EXPECT_FALSE(ParseInteger(text).has_value()) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace antcalc

namespace antcalc {
namespace {

// In a file or a sentence a value that rounds to zero has no sign, while
// the screens' FormatFixed keeps it (above); any other value keeps its own.
TEST(FormatDecimals, NothingIsNegative) {
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {{-0.001, 2, "0.00"}, {-0.004, 2, "0.00"},  {-0.0, 1, "0.0"},
               {-0.4, 0, "0"},      {-0.005, 2, "-0.01"}, {-0.06, 2, "-0.06"},
               {-12.5, 1, "-12.5"}, {0.004, 2, "0.00"},   {-INFINITY, 2, "-Inf"}};
  for (const auto& c : cases) EXPECT_EQ(FormatDecimals(c.value, c.decimals), c.text) << c.value;
  EXPECT_EQ(FormatFixed(-0.001, 0, 2), "-0.00");
}

}  // namespace
}  // namespace antcalc
