// The questions of a pass: the three typed values with their refusals, the
// output choice and the J/N questions.
#include <cmath>
#include <string>

#include "parabola/parabola_compute.h"
#include "parabola/parabola_pass.h"
#include "platform/console.h"

namespace antcalc {

namespace {

constexpr std::string_view kOutputPrompt = "Ergebnis auf den Schirm (S) oder auf den Drucker (D)? ";

// The record being filled, so that a check can see the values typed before
// its own (a check takes only its value).
const ParabolaData* filling = nullptr;

Verdict CheckDiameter(double diameter) {
  if (diameter <= 0) return kPositiveHint;
  // Bounds the depth table; RadiusCm then stays finite and above 0 as well.
  if (!(diameter * 10 < kMaxRowCount + 1)) return kRangeHint;
  return kAccept;
}

Verdict CheckFocalLength(double focalLength) {
  if (focalLength <= 0) return kPositiveHint;
  double focalLengthCm = FocalLengthCmFor(focalLength);
  if (!std::isfinite(focalLengthCm)) return kRangeHint;
  for (int row = 0; row <= RowCountFor(filling->Diameter); ++row)
    if (!std::isfinite(DepthAt(row, focalLengthCm))) return kRangeHint;
  return kAccept;
}

Verdict CheckFrequency(double frequency) {
  if (frequency <= 0) return kPositiveHint;
  double diameter = filling->Diameter;
  if (!std::isfinite(GainFor(RadiusCmFor(diameter), frequency))) return kRangeHint;
  if (!std::isfinite(BeamWidthFor(frequency, diameter))) return kRangeHint;
  return kAccept;
}

double AskValue(int row, std::string_view prompt, RealCheck check) {
  MoveCursor(10, row);
  WriteText(prompt);
  double value = InputReal(check);
  DiscardLine();
  return value;
}

}  // namespace

void ReadParabolaInputs(ParabolaData& data) {
  filling = &data;
  data.Diameter = AskValue(5, "Durchmesser des Reflektors in Meter (max. 2.5 m): ", CheckDiameter);
  data.FocalLength = AskValue(6, "Brennweite des Reflektors  in Meter: ", CheckFocalLength);
  data.Frequency = AskValue(7, "Welche Arbeits-Frequenz (MHz)? ", CheckFrequency);
  filling = nullptr;
}

char AskOutputChoice() {
  for (;;) {
    MoveCursor(10, 8);
    WriteText(kOutputPrompt);
    // One typed line per answer: its first character counts.
    char answer = UpperCase(InputCharacter());
    DiscardLine();
    if (answer == 'S' || answer == 'D') return answer;
    EraseTypedLine();
  }
}

char AskYesNo(std::string_view question, int column, int row) {
  for (;;) {
    MoveCursor(column, row);
    WriteText(question);
    char answer = UpperCase(GetKey());
    if (answer == 'J' || answer == 'N') return answer;
  }
}

}  // namespace antcalc
