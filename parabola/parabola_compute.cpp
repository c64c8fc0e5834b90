#include "parabola/parabola_compute.h"

#include <cmath>
#include <cstdint>

#include "console/program_end.h"
#include "text/number_text.h"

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
