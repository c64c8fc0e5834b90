#include "yagi/yagi_input_screen.h"

#include "console/console.h"
#include "console/line_input.h"
#include "screens/screen_layout.h"
#include "yagi/yagi_compute.h"

namespace antcalc {

namespace {

// A frequency must give finite lengths for every element count; the largest
// count gives the largest results, and the count is not asked yet.
Verdict CheckFrequency(double mhz) {
  if (mhz <= 0) return kPositiveHint;
  YagiData trial;
  trial.Frequency = mhz;
  trial.ElementCount = kMostYagiElements;
  ComputeYagi(trial);
  return YagiResultsAreFinite(trial) ? kAccept : Verdict{kRangeHint};
}

// A count outside 3 to 15 is refused without a word: its echo is erased and
// the count is typed again in the blank field.
Verdict CheckElementCount(long count) {
  if (count < kFewestYagiElements || count > kMostYagiElements) return Verdict{""};
  return kAccept;
}

}  // namespace

void EnterYagiData(YagiData& data) {
  ClearWindow();
  DrawScreenFrame();
  WriteAt(25, 3, "D a t e n - E i n g a b e");
  WriteAt(20, 8, "Welche Mitten-Frequenz (MHz): ");
  data.Frequency = InputReal(CheckFrequency);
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
