#include "parabola/parabola_compute.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "console/program_end.h"

namespace antcalc {

namespace {

// The code location named by the fault for a table beyond its bound.
constexpr unsigned kComputeSegment = 0x0A2C;
constexpr unsigned kRowCountOffset = 0x00B7;

}  // namespace

double RadiusCmFor(double diameter) {
  return diameter * 100 / 2;
}

double FocalLengthCmFor(double focalLength) {
  return focalLength * 100;
}

int RowCountFor(double diameter) {
  return static_cast<int>(std::trunc(diameter * 10));
}

// A depth in cm truncated to hundredths, exactly at every magnitude. The
// quotient is first kept to 15 significant digits, the precision a double
// holds, which undoes the round-off of the binary arithmetic (12100 / (4 x
// 55.00000000000001) is 54.99999999999999, meant as 55); the decimal text of
// that value is then cut after two decimals, so 108035714.285714 gives
// 108035714.28 (rounding to fewer digits first would have given .29).
static double TruncateToHundredths(double value) {
  if (!std::isfinite(value)) return value;
  char text[400];
  auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 14);
  double kept = value;
  std::from_chars(text, written.ptr, kept);
  written = std::to_chars(text, text + sizeof text, kept, std::chars_format::fixed);
  if (written.ec != std::errc()) return std::trunc(value * 100) / 100;
  std::string_view digits(text, static_cast<std::size_t>(written.ptr - text));
  const std::size_t point = digits.find('.');
  if (point != std::string_view::npos && digits.size() > point + 3)
    digits = digits.substr(0, point + 3);
  double truncated = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), truncated);
  return truncated;
}

double DepthAt(int row, double focalLengthCm) {
  // The square of the axis distance is formed exactly as the integer
  // 25 x row^2 and only then taken as a real.
  std::int64_t square = 25 * static_cast<std::int64_t>(row) * row;
  return TruncateToHundredths(static_cast<double>(square) / (4 * focalLengthCm));
}

double GainFor(double radiusCm, double frequency) {
  // 2 x RadiusCm is the diameter in cm.
  return (std::log(2 * radiusCm) + std::log(frequency)) * 8.685856 - 82.28;
}

double BeamWidthFor(double frequency, double diameter) {
  return 21335.965 / (frequency * diameter);
}

void ComputeParabola(ParabolaData& data) {
  data.RadiusCm = RadiusCmFor(data.Diameter);
  data.FocalLengthCm = FocalLengthCmFor(data.FocalLength);
  if (!(std::fabs(data.Diameter * 10) < kMaxRowCount + 1))
    RaiseFault(207, kComputeSegment, kRowCountOffset);
  data.RowCount = RowCountFor(data.Diameter);
  // A negative RowCount (a diameter of -0.1 or less) fills no row.
  data.DepthTable.resize(data.RowCount >= 0 ? static_cast<std::size_t>(data.RowCount) + 1 : 0);
  for (int i = 0; i <= data.RowCount; ++i) {
    data.DepthTable[i].AxisDistance = 5.0 * i;
    data.DepthTable[i].Depth = DepthAt(i, data.FocalLengthCm);
  }
  data.Gain = GainFor(data.RadiusCm, data.Frequency);
  data.BeamWidth = BeamWidthFor(data.Frequency, data.Diameter);
}

}  // namespace antcalc
