// The two result screens: the depth table under the pass's inputs, and the
// gain and beam width on a screen of their own.
#include "parabola/parabola_pass.h"
#include "platform/console.h"
#include "shell/screen_kit.h"

namespace antcalc {

std::string DepthHalfLine(const DepthRow& row, bool left) {
  return FormatFixed(row.AxisDistance, left ? 15 : 12, 0) + " cm" + FormatFixed(row.Depth, 12, 2) +
         " cm";
}

void ShowDepthTable(ParabolaData& data) {
  // Inside the screen frame, without clearing: the inputs stay in view, and
  // a long table scrolls within the frame.
  SetWindow(2, 2, 78, 24);
  MoveCursor(1, 9);
  WriteText("         Achsenabstand    Tiefe       Achsenabstand     Tiefe");
  WriteLineEnd();
  // Two rows to a line: even rows on the left, odd rows on the right.
  for (int i = 0; i <= data.RowCount; ++i) {
    bool left = i % 2 == 0;
    WriteText(DepthHalfLine(data.DepthTable[i], left));
    if (!left) WriteLineEnd();
  }
  SetWindow(1, 1, 80, 25);
  data.Answer = AskYesNo(" Soll der Gewinn berechnet werden (J/N) ? ", 19, 25);
  if (data.Answer == 'J') ShowParabolaGain(data);
}

void ShowParabolaGain(ParabolaData& data) {
  ClearWindow();
  DrawFrame(1, 1, 79, 25);
  MoveCursor(20, 3);
  WriteText("Gewinn und Öffnungswinkel des Reflektors");
  MoveCursor(20, 4);
  WriteText("========================================");
  MoveCursor(8, 9);
  WriteText("Der Gewinn beträgt: ");
  WriteFixed(data.Gain, 3, 1);
  WriteText(" dB gegenüber einem isotropen");
  WriteText(" Strahler.");
  MoveCursor(8, 11);
  WriteText("Die Strahlungskeule hat eine Öffnungswinkel von ");
  WriteFixed(data.BeamWidth, 4, 1);
  WriteText(" Grad");
  data.Answer = AskYesNo("    Noch eine Berechnung (J/N)?     ", 22, 25);
  if (data.Answer == 'J') RunParabolaPass(data);
}

}  // namespace antcalc
