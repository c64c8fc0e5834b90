// The questions of a pass: the three typed values with their refusals and the
// output choice.
#include "parabola/parabola_input_screen.h"

#include <string_view>

#include "console/keyboard.h"
#include "console/line_input.h"
#include "parabola/parabola_checks.h"
#include "screens/screen_layout.h"

namespace antcalc {

namespace {

constexpr std::string_view kOutputPrompt = "Ergebnis auf den Schirm (S) oder auf den Drucker (D)? ";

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
