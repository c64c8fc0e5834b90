#include "shell/main_program.h"

#include "parabola/parabola_calculator.h"
#include "platform/console.h"
#include "shell/screen_kit.h"
#include "yagi/yagi_calculator.h"

namespace antcalc {

long MenuChoice = 0;
char ExitAnswer = 0;

namespace {

void DrawMainMenu() {
  SetWindow(1, 1, 80, 25);
  ClearWindow();
  // Light cyan on the background in force; the frames override it at once in
  // both colour classes.
  CurrentAttribute() = static_cast<Attribute>((CurrentAttribute() & 0x70) | 0x0B);
  DrawFrame(1, 1, 79, 25);
  DrawFrame(24, 4, 56, 14);
  MoveCursor(26, 6);
  WriteText("1   Parabolspiegelberechnung");
  MoveCursor(26, 8);
  WriteText("2   UKW-Yagi-Berechnung");
  MoveCursor(26, 10);
  WriteText("0   Programmende");
  MoveCursor(26, 12);
  WriteText("Gib bitte die Ziffer ein : ");
}

[[noreturn]] void EndNormally() {
  SetWindow(1, 1, 80, 25);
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
