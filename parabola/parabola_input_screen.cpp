// The questions of a pass: the three typed values with their refusals and the
// output choice.
#include "parabola/parabola_input_screen.h"

#include <cmath>
#include <string_view>

#include "console/keyboard.h"
#include "console/line_input.h"
#include "parabola/parabola_compute.h"
#include "screens/screen_layout.h"

namespace antcalc {

namespace {

constexpr std::string_view kOutputPrompt = "Ergebnis auf den Schirm (S) oder auf den Drucker (D)? ";

// The lowest frequency that every accepted diameter must still allow, so
// that no later question can refuse every answer.
constexpr double kLowestFrequency = 1;  // MHz

Verdict CheckDiameter(double diameter) {
  if (diameter <= 0) return kPositiveHint;
  // Bounds the depth table; RadiusCm then stays finite and above 0 as well.
  if (!(diameter * 10 < kMaxRowCount + 1)) return kRangeHint;
  if (!std::isfinite(BeamWidthFor(kLowestFrequency, diameter))) return kRangeHint;
  return kAccept;
}

// The focal length must give a finite depth on every row of the diameter's
// table.
Verdict CheckFocalLength(double focalLength, double diameter) {
  if (focalLength <= 0) return kPositiveHint;
  double focalLengthCm = FocalLengthCmFor(focalLength);
  if (!std::isfinite(focalLengthCm)) return kRangeHint;
  for (int row = 0; row <= RowCountFor(diameter); ++row)
    if (!std::isfinite(DepthAt(row, focalLengthCm))) return kRangeHint;
  return kAccept;
}

Verdict CheckFrequency(double frequency, double diameter) {
  if (frequency <= 0) return kPositiveHint;
  if (!std::isfinite(GainFor(RadiusCmFor(diameter), frequency))) return kRangeHint;
  if (!std::isfinite(BeamWidthFor(frequency, diameter))) return kRangeHint;
  return kAccept;
}

double AskValue(int row, std::string_view prompt, const RealCheck& check) {
  WriteAt(10, row, prompt);
  double value = InputReal(check);
  DiscardLine();
  return value;
}

}  // namespace

void ReadParabolaInputs(ParabolaData& data) {
  data.Diameter = AskValue(5, "Durchmesser des Reflektors in Meter (max. 2.5 m): ", CheckDiameter);
  const double diameter = data.Diameter;
  data.FocalLength =
      AskValue(6, "Brennweite des Reflektors  in Meter: ", [diameter](double focalLength) {
        return CheckFocalLength(focalLength, diameter);
      });
  data.Frequency = AskValue(7, "Welche Arbeits-Frequenz (MHz)? ", [diameter](double frequency) {
    return CheckFrequency(frequency, diameter);
  });
}

char AskOutputChoice() {
  for (;;) {
    WriteAt(10, 8, kOutputPrompt);
    // One typed line per answer: its first character counts.
    char answer = UpperCase(InputCharacter());
    DiscardLine();
    if (answer == 'S' || answer == 'D') return answer;
    EraseTypedLine();
  }
}

}  // namespace antcalc
