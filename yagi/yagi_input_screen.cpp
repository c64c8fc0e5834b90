#include "yagi/yagi_input_screen.h"

#include "console/console.h"
#include "console/line_input.h"
#include "screens/screen_layout.h"
#include "yagi/yagi_checks.h"

namespace antcalc {

void EnterYagiData(YagiData& data) {
  ClearWindow();
  DrawScreenFrame();
  WriteAt(25, 3, "D a t e n - E i n g a b e");
  WriteAt(20, 8, "Welche Mitten-Frequenz (MHz): ");
  data.Frequency = InputReal(CheckYagiFrequency);
  DiscardLine();
  WriteAt(20, 11, "Wieviel Elemente ( 3 - 15 ) : ");
  WriteAt(51, 11, "   ");
  MoveCursor(51, 11);
  data.ElementCount = static_cast<int>(InputInteger(CheckElementCount));
  // Whatever follows the count on its line would otherwise answer the next
  // question.
  DiscardLine();
}

}  // namespace antcalc
