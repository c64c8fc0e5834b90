#include "yagi/yagi_calculator.h"

#include "platform/console.h"
#include "shell/screen_kit.h"
#include "yagi/yagi_compute.h"
#include "yagi/yagi_data.h"
#include "yagi/yagi_screens.h"

namespace antcalc {

// The rules once per start from the menu, then calculations until N.
void RunYagiCalculator() {
  YagiData data;
  ShowYagiRules(data);
  do {
    SetWindow(1, 1, 80, 25);
    EnterYagiData(data);
    ComputeYagi(data);
    ShowYagiResults(data);
    data.Answer = ConfirmBox(" Noch eine Berechnung (J/N)? ", 5, OuterFrame::Without);
  } while (data.Answer != 'N');
}

}  // namespace antcalc
