#include "screens/questions.h"

#include "console/console.h"
#include "console/keyboard.h"
#include "screens/color_scheme.h"
#include "screens/screen_layout.h"

namespace antcalc {

char ConfirmBox(std::string_view question, int column, OuterFrame outerFrame) {
  UseWholeScreen();
  ClearWindow();
  if (outerFrame == OuterFrame::With) DrawScreenFrame();
  DrawFrame(20, 8, 60, 12);
  SetWindow(21, 9, 59, 11);
  MoveCursor(column, 2);
  CurrentAttribute() = ColorScheme[7];
  WriteText(question);
  ApplyFrameColors();
  return UpperCase(GetKey());
}

char AskYesNo(std::string_view question, int column, int row) {
  for (;;) {
    WriteAt(column, row, question);
    const char answer = UpperCase(GetKey());
    if (answer == 'J' || answer == 'N') return answer;
  }
}

}  // namespace antcalc
