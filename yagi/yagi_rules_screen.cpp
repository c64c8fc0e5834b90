#include "yagi/yagi_rules_screen.h"

#include "console/console.h"
#include "console/keyboard.h"
#include "screens/screen_layout.h"

namespace antcalc {

void ShowYagiRules(YagiData& data) {
  ClearWindow();
  DrawScreenFrame();
  WriteAt(22, 3, "U K W  - Y A G I - A N T E N N E");
  WriteAt(23, 6, "Konstruktions-Voraussetzungen");
  WriteAt(7, 8, "1. Die Strahlerlänge beträgt 14225/Frequenz in MHz.");
  WriteAt(7, 10, "2. Der Reflektor ist 5% länger als der Strahler.");
  // The rule names 0.2 lambda for the reflector too; the computation places
  // it a quarter wave from the radiator.
  WriteAt(7, 12, "3. Reflektor und 1.Direktor haben 0.2 Lamda Abstand vom Strahler.");
  WriteAt(7, 14, "4. Der erste Direktor ist 5% kürzer als der Strahler. ");
  WriteText("Jeder folgende");
  WriteAt(7, 16, "   ist weiter um jeweils 1% gekürzt. Der 2. Dir. ist ");
  WriteText("also 6% kürzer.");
  WriteAt(7, 18, "5. Die Direktor Abstände sind jeweils 110% des vorheri");
  WriteText("gen Abstandes");
  WriteAt(7, 20, "   beginnend bei 0.2 Lambda des ersten Direktors.");
  WriteAt(22, 25, " Beliebige Taste zum Fortfahren ... ");
  data.Answer = GetKey();
}

}  // namespace antcalc
