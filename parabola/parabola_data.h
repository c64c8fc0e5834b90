// The record of one run of the parabolic dish calculator.
#pragma once

#include <vector>

namespace antcalc {

struct DepthRow {
  double AxisDistance = 0;  // cm from the dish axis, 5 x the row index
  double Depth = 0;         // cm along the axis from the vertex, truncated to hundredths
};

struct ParabolaData {
  double RadiusCm = 0;       // Diameter x 100 / 2
  double FocalLength = 0;    // m, as typed
  double FocalLengthCm = 0;  // FocalLength x 100
  double Frequency = 0;      // MHz, as typed
  double Diameter = 0;       // m, as typed
  double Gain = 0;           // dB over an isotropic radiator
  double BeamWidth = 0;      // degrees, opening angle of the main lobe
  // Rows 0 to RowCount of the latest computation; the table grows with the
  // diameter, so a large dish is listed whole.
  std::vector<DepthRow> DepthTable;
  char Answer = 0;   // the last J/N answer, upper-cased
  int RowCount = 0;  // index of the last row filled
};

}  // namespace antcalc
