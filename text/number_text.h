// Fixed-point formatting and the grammar of typed numbers, independent of the
// C locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace antcalc {

// value rounded half away from zero to `decimals` places (0-11; more counts
// as 11, fewer as 0) after first keeping at most 11 significant digits of its
// exact binary value (further digits print as 0); both steps round the exact
// decimal digits, so 2.675 gives "2.68". No point for 0 decimals; "-" for a
// negative value even when it rounds to 0 (not for -0.0); right-aligned with
// blanks in `width`, never cut. Infinity and NaN give "+Inf", "-Inf", "NaN".
std::string FormatFixed(double value, int width, int decimals);
std::string FormatInteger(long value, int width);
// The shortest text that reads back as exactly `value`, with a decimal point
// in every locale ("1.8", "2320", "1e-05"): a value given, as it was used.
std::string FormatShortest(double value);

// FormatFixed without a field width: a number in a file or a sentence.
// A value that rounds to zero is written without a sign ("0.00", never
// "-0.00"): a file or a sentence has no use for the sign of nothing.
std::string FormatDecimals(double value, int decimals);

// The same into at most `maxLength` characters: the width is capped at
// maxLength, the text cut to its first maxLength characters, then blanks in
// front up to the width.
std::string FormatFixed(double value, int width, int decimals, int maxLength);
std::string FormatInteger(long value, int width, int maxLength);

// A value truncated towards zero to hundredths, exactly at every magnitude.
// It is first kept to 15 significant digits, the precision a double holds,
// which undoes the round-off of binary arithmetic (12100 / (4 x
// 55.00000000000001) is 54.99999999999999, meant as 55); the decimal digits
// of that are then cut after two decimals, so 108035714.285714 gives
// 108035714.28 (rounding to fewer digits first would give .29). Infinity
// and NaN stay as they are; -0.0 and a small negative value give -0.0.
double TruncateToHundredths(double value);

// A typed real: optional sign, digits with an optional decimal point (a point
// alone reads as 0), optional E or e with a signed integer exponent. Nothing
// for any other text. A value beyond the range of double gives +-infinity.
std::optional<double> ParseReal(std::string_view text);

// A typed integer: optional sign, decimal digits or "$" and hexadecimal
// digits, magnitude at most 2^31 - 1. Nothing for any other text.
std::optional<long> ParseInteger(std::string_view text);

// The same, telling a whole number beyond the magnitude from text that is no
// whole number at all.
struct IntegerText {
  std::optional<long> value;
  bool tooLarge = false;
};
IntegerText ParseIntegerText(std::string_view text);

}  // namespace antcalc
