// The calculator's entry: the rules once per start from the menu, then
// calculations on the calculator's record until N.
#include "yagi/yagi_calculator.h"

#include "screens/questions.h"
#include "screens/screen_layout.h"
#include "yagi/yagi_compute.h"
#include "yagi/yagi_data.h"
#include "yagi/yagi_input_screen.h"
#include "yagi/yagi_result_screen.h"
#include "yagi/yagi_rules_screen.h"

namespace antcalc {

void RunYagiCalculator() {
  YagiData data;
  ShowYagiRules(data);
  do {
    UseWholeScreen();
    EnterYagiData(data);
    ComputeYagi(data);
    ShowYagiResults(data);
    data.Answer = ConfirmBox(" Noch eine Berechnung (J/N)? ", 5, OuterFrame::Without);
  } while (data.Answer != 'N');
}

}  // namespace antcalc
