// Fixed-point output and typed-number grammar. Everything works on decimal
// digit strings, so the results are exact and never depend on the C locale.
#include "text/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

namespace antcalc {

namespace {

constexpr int kSignificantDigits = 11;
constexpr int kMaxDecimals = 11;
constexpr long kMaxIntegerMagnitude = 2147483647;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexDigitValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string PadLeft(std::string text, int width) {
  if (width > 0 && text.size() < static_cast<std::size_t>(width)) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  }
  return text;
}

// Adds one to a string of decimal digits; a carry out of the first digit
// makes the string one digit longer.
void IncrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

// A finite, non-negative value as 11 significant digits d1..d11 with the
// decimal exponent of d1, rounded half away from zero from the exact binary
// value. std::to_chars gives the exact binary value correctly rounded to
// any precision; at 40 significant digits, far more than a double needs
// between two 12-digit decimals, the first twelve are those of the exact
// value, so the twelfth alone decides the rounding.
struct Significand {
  std::string digits;  // exactly kSignificantDigits digits
  int exponent = 0;    // value = d1.d2...d11 * 10^exponent
};

constexpr int kExactDigits = 40;

Significand RoundToSignificantDigits(double magnitude) {
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                     std::chars_format::scientific, kExactDigits - 1);
  const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
  const std::size_t e = text.find('e');

  // "d.ddd...e+XX": the digits without the point.
  char all[kExactDigits];
  std::size_t count = 0;
  for (char c : text.substr(0, e))
    if (IsDigit(c) && count < sizeof all) all[count++] = c;
  Significand result;
  result.digits.assign(all, kSignificantDigits);
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                  result.exponent);

  // Half away from zero: the first dropped digit alone decides.
  if (all[kSignificantDigits] >= '5') {
    IncrementDigits(result.digits);
    if (result.digits.size() > kSignificantDigits) {
      result.digits.pop_back();
      ++result.exponent;
    }
  }
  return result;
}

// The value rounded to `decimals` places as the digits of value * 10^decimals,
// without leading zeros ("0" for zero).
std::string ScaledDigits(double magnitude, int decimals) {
  // The shortest digits that give the value back are the ones both roundings
  // keep when they are no more than 11 and end at or before the last
  // decimal place: the exact value lies within half a unit of the last
  // binary place of them, far from any point where either rounding turns.
  // Depths and distances, whole hundredths and whole numbers, are so.
  char shortest[32];
  const auto written =
      std::to_chars(shortest, shortest + sizeof shortest, magnitude, std::chars_format::scientific);
  const std::string_view text(shortest, static_cast<std::size_t>(written.ptr - shortest));
  const std::size_t e = text.find('e');
  std::string digits;
  for (const char c : text.substr(0, e))
    if (IsDigit(c)) digits += c;
  int exponent = 0;
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                  exponent);
  const int fractionDigits = static_cast<int>(digits.size()) - 1 - exponent;
  if (digits.size() <= static_cast<std::size_t>(kSignificantDigits) && fractionDigits <= decimals) {
    if (magnitude == 0) return "0";
    digits.append(static_cast<std::size_t>(decimals - fractionDigits), '0');
    return digits;
  }

  const Significand s = RoundToSignificantDigits(magnitude);
  // Digits d1..dn have places 10^exponent down to 10^-decimals.
  const long kept = static_cast<long>(s.exponent) + decimals + 1;

  std::string scaled;
  if (kept >= kSignificantDigits) {
    scaled = s.digits;
    scaled.append(static_cast<std::size_t>(kept - kSignificantDigits), '0');
  } else if (kept >= 0) {
    scaled = s.digits.substr(0, static_cast<std::size_t>(kept));
    if (s.digits[static_cast<std::size_t>(kept)] >= '5') IncrementDigits(scaled);
  }
  // kept < 0: below a tenth of the last place, so it rounds to zero.

  const std::size_t first = scaled.find_first_not_of('0');
  return first == std::string::npos ? std::string("0") : scaled.substr(first);
}

// Cuts to maxLength characters and pads to the width capped at maxLength.
std::string FitInto(std::string text, int width, int maxLength) {
  const std::size_t limit = static_cast<std::size_t>(std::max(maxLength, 0));
  if (text.size() > limit) text.resize(limit);
  return PadLeft(std::move(text), std::min(width, maxLength));
}

}  // namespace

std::string FormatFixed(double value, int width, int decimals) {
  if (std::isnan(value)) return PadLeft("NaN", width);
  if (std::isinf(value)) return PadLeft(value < 0 ? "-Inf" : "+Inf", width);

  const int d = std::clamp(decimals, 0, kMaxDecimals);
  std::string digits = ScaledDigits(std::fabs(value), d);
  if (digits.size() < static_cast<std::size_t>(d) + 1) {
    digits.insert(0, static_cast<std::size_t>(d) + 1 - digits.size(), '0');
  }
  if (d > 0) digits.insert(digits.size() - static_cast<std::size_t>(d), 1, '.');
  // value < 0 is false for -0.0, which prints without a sign.
  if (value < 0) digits.insert(0, 1, '-');
  return PadLeft(std::move(digits), width);
}

std::string FormatDecimals(double value, int decimals) {
  std::string text = FormatFixed(value, 0, decimals);
  if (text.size() > 1 && text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos)
    text.erase(0, 1);
  return text;
}

double TruncateToHundredths(double value) {
  if (!std::isfinite(value)) return value;
  // "[-]d.dddddddddddddde[+-]x": the value correctly rounded to 15
  // significant digits. The double nearest to them gives them back as its
  // shortest digits, since no other decimal of 15 digits lies as near.
  char text[400];
  const auto written =
      std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 14);
  const std::string_view digits(text, static_cast<std::size_t>(written.ptr - text));
  const bool negative = digits[0] == '-';
  const std::size_t e = digits.find('e');
  int exponent = 0;
  std::from_chars(digits.data() + e + 1 + (digits[e + 1] == '+' ? 1 : 0),
                  digits.data() + digits.size(), exponent);
  // Below 10^13 the hundredths, a whole number, have fewer than 16 digits:
  // exact in a double, and one division gives the double nearest to them.
  if (exponent <= 12) {
    std::int64_t mantissa = 0;  // the 15 digits, value = mantissa * 10^(exponent - 14)
    for (const char c : digits.substr(0, e))
      if (IsDigit(c)) mantissa = mantissa * 10 + (c - '0');
    // The hundredths are mantissa * 10^(exponent - 12), cut towards zero.
    std::int64_t hundredths = 0;
    if (exponent - 12 > -16) {
      std::int64_t divisor = 1;
      for (int k = exponent - 12; k < 0; ++k) divisor *= 10;
      hundredths = mantissa / divisor;
    }
    const double result = static_cast<double>(hundredths) / 100;
    return negative ? -result : result;
  }
  // Larger: the digits of the 15-digit value cut after two decimals.
  double kept = value;
  std::from_chars(text, written.ptr, kept);
  const auto fixed = std::to_chars(text, text + sizeof text, kept, std::chars_format::fixed);
  if (fixed.ec != std::errc()) return std::trunc(value * 100) / 100;
  std::string_view whole(text, static_cast<std::size_t>(fixed.ptr - text));
  const std::size_t point = whole.find('.');
  if (point != std::string_view::npos && whole.size() > point + 3)
    whole = whole.substr(0, point + 3);
  double truncated = 0;
  std::from_chars(whole.data(), whole.data() + whole.size(), truncated);
  return truncated;
}

std::string FormatInteger(long value, int width) {
  return PadLeft(std::to_string(value), width);
}

std::string FormatFixed(double value, int width, int decimals, int maxLength) {
  return FitInto(FormatFixed(value, 0, decimals), width, maxLength);
}

std::string FormatInteger(long value, int width, int maxLength) {
  return FitInto(FormatInteger(value, 0), width, maxLength);
}

std::optional<double> ParseReal(std::string_view text) {
  std::size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }

  const std::size_t intStart = pos;
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  const std::string_view intDigits = text.substr(intStart, pos - intStart);
  bool hasPoint = false;
  std::string_view fracDigits;
  if (pos < text.size() && text[pos] == '.') {
    hasPoint = true;
    const std::size_t fracStart = ++pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    fracDigits = text.substr(fracStart, pos - fracStart);
  }
  if (intDigits.empty() && !hasPoint) return std::nullopt;

  // The exponent saturates far beyond any double; the order checks below
  // then give infinity or zero.
  long exponent = 0;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    bool negativeExponent = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
      negativeExponent = text[pos] == '-';
      ++pos;
    }
    const std::size_t expStart = pos;
    while (pos < text.size() && IsDigit(text[pos])) {
      exponent = std::min(exponent * 10 + (text[pos] - '0'), 1000000000L);
      ++pos;
    }
    if (pos == expStart) return std::nullopt;
    if (negativeExponent) exponent = -exponent;
  }
  if (pos != text.size()) return std::nullopt;

  // Normalise to 0.G * 10^order with G the significant digits.
  std::string all(intDigits);
  all.append(fracDigits);
  const std::size_t first = all.find_first_not_of('0');
  const double zero = negative ? -0.0 : 0.0;
  if (first == std::string::npos) return zero;
  const std::size_t last = all.find_last_not_of('0');
  const long order = static_cast<long>(intDigits.size()) - static_cast<long>(first) + exponent;
  const double infinity = negative ? -HUGE_VAL : HUGE_VAL;
  if (order > 400) return infinity;
  if (order < -400) return zero;

  std::string normal = "0.";
  normal.append(all, first, last - first + 1);
  normal.push_back('e');
  normal.append(std::to_string(order));
  double magnitude = 0.0;
  const auto [end, error] =
      std::from_chars(normal.data(), normal.data() + normal.size(), magnitude);
  if (error == std::errc::result_out_of_range) return order > 0 ? infinity : zero;
  if (error != std::errc() || end != normal.data() + normal.size()) return std::nullopt;
  return negative ? -magnitude : magnitude;
}

std::optional<long> ParseInteger(std::string_view text) {
  return ParseIntegerText(text).value;
}

IntegerText ParseIntegerText(std::string_view text) {
  std::size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  int base = 10;
  if (pos < text.size() && text[pos] == '$') {
    base = 16;
    ++pos;
  }
  if (pos == text.size()) return {};

  long magnitude = 0;
  bool tooLarge = false;
  for (; pos < text.size(); ++pos) {
    const int digit =
        base == 16 ? HexDigitValue(text[pos]) : (IsDigit(text[pos]) ? text[pos] - '0' : -1);
    if (digit < 0) return {};
    if (!tooLarge) magnitude = magnitude * base + digit;
    tooLarge = tooLarge || magnitude > kMaxIntegerMagnitude;
  }
  if (tooLarge) return {std::nullopt, true};
  return {negative ? -magnitude : magnitude, false};
}

std::string FormatShortest(double value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

}  // namespace antcalc
