// The dish computation: depth profile, gain and beam width from the three
// typed values, and the limits within which every result stays finite.
#pragma once

#include "parabola/parabola_data.h"

namespace antcalc {

// The largest depth table a dish may have: 20001 rows, a diameter below
// 2000.1 m. It keeps RowCount within 16 bits and the table of reasonable size.
constexpr int kMaxRowCount = 20000;

// Fills RadiusCm, FocalLengthCm, RowCount, rows 0 to RowCount of DepthTable,
// Gain and BeamWidth, in that order, from Diameter, FocalLength and Frequency.
// The inputs are those the dialogue accepts (see the limits below); a
// diameter whose table would exceed kMaxRowCount rows ends the program with
// fault 207, as a real-to-integer conversion out of range does.
void ComputeParabola(ParabolaData& data);

// The single steps of ComputeParabola, shared with the checks of the typed
// values so that both compute exactly the same numbers.
double RadiusCmFor(double diameter);
double FocalLengthCmFor(double focalLength);
// Diameter x 10 truncated toward zero; only for |Diameter x 10| below
// kMaxRowCount + 1.
int RowCountFor(double diameter);
// The depth in cm at row `row` (5 x row cm from the axis), truncated to
// hundredths.
double DepthAt(int row, double focalLengthCm);
double GainFor(double radiusCm, double frequency);
double BeamWidthFor(double frequency, double diameter);

}  // namespace antcalc
