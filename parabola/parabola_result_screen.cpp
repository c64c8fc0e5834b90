#include "parabola/parabola_result_screen.h"

#include "console/console.h"
#include "parabola/parabola_depth_table.h"
#include "screens/questions.h"
#include "screens/screen_layout.h"

namespace antcalc {

bool ShowDepthTable(ParabolaData& data) {
  // Inside the screen frame, without clearing: the inputs stay in view, and
  // a long table scrolls within the frame.
  SetWindow(2, 2, kScreenColumns - 2, kScreenRows - 1);
  WriteAt(1, 9, "         Achsenabstand    Tiefe       Achsenabstand     Tiefe");
  WriteLineEnd();
  WriteDepthTable(data, {[](std::string_view text) { WriteText(text); }, WriteLineEnd});
  UseWholeScreen();
  data.Answer = AskYesNo(" Soll der Gewinn berechnet werden (J/N) ? ", 19, 25);
  return data.Answer == 'J' && ShowParabolaGain(data);
}

bool ShowParabolaGain(ParabolaData& data) {
  ClearWindow();
  DrawScreenFrame();
  WriteAt(20, 3, "Gewinn und Öffnungswinkel des Reflektors");
  WriteAt(20, 4, "========================================");
  WriteAt(8, 9, "Der Gewinn beträgt: ");
  WriteFixed(data.Gain, 3, 1);
  WriteText(" dB gegenüber einem isotropen");
  WriteText(" Strahler.");
  WriteAt(8, 11, "Die Strahlungskeule hat eine Öffnungswinkel von ");
  WriteFixed(data.BeamWidth, 4, 1);
  WriteText(" Grad");
  data.Answer = AskYesNo("    Noch eine Berechnung (J/N)?     ", 22, 25);
  return data.Answer == 'J';
}

}  // namespace antcalc
