// The program itself: colour scheme, main menu loop and the ways out.
#include "app/main_program.h"

#include "console/console.h"
#include "console/keyboard.h"
#include "console/line_input.h"
#include "parabola/parabola_calculator.h"
#include "screens/color_scheme.h"
#include "screens/questions.h"
#include "screens/screen_layout.h"
#include "yagi/yagi_calculator.h"

namespace antcalc {

long MenuChoice = 0;
char ExitAnswer = 0;

namespace {

void DrawMainMenu() {
  UseWholeScreen();
  ClearWindow();
  // Light cyan on the background in force; the frames override it at once in
  // both colour classes.
  CurrentAttribute() = static_cast<Attribute>((CurrentAttribute() & 0x70) | 0x0B);
  DrawScreenFrame();
  DrawFrame(24, 4, 56, 14);
  WriteAt(26, 6, "1   Parabolspiegelberechnung");
  WriteAt(26, 8, "2   UKW-Yagi-Berechnung");
  WriteAt(26, 10, "0   Programmende");
  WriteAt(26, 12, "Gib bitte die Ziffer ein : ");
}

[[noreturn]] void EndNormally() {
  UseWholeScreen();
  CurrentAttribute() = 0x0F;
  ClearWindow();
  PresentScreen();
  throw ProgramEnd{0, "", 0};
}

void MainProgram() {
  InitColorScheme();
  for (;;) {
    DrawMainMenu();
    MenuChoice = InputInteger();
    DiscardLine();
    switch (MenuChoice) {
      case 1:
        RunParabolaCalculator();
        break;
      case 2:
        RunYagiCalculator();
        break;
      case 0:
        throw ProgramEnd{1, "", 0};
      default:
        break;
    }
    ExitAnswer = ConfirmBox(" Programm beenden ? ", 9, OuterFrame::With);
    if (ExitAnswer == 'J') EndNormally();
  }
}

}  // namespace

ProgramEnd RunAntcalc(FrontEnd& frontEnd) {
  StartConsole(frontEnd);
  try {
    MainProgram();
  } catch (ProgramEnd& end) {
    return end;
  }
  return ProgramEnd{0, "", 0};
}

}  // namespace antcalc
