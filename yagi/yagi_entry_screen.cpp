// The data entry of the Yagi calculator: centre frequency and element count.
#include "platform/console.h"
#include "shell/screen_kit.h"
#include "yagi/yagi_compute.h"
#include "yagi/yagi_screens.h"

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
  DrawFrame(1, 1, 79, 25);
  MoveCursor(25, 3);
  WriteText("D a t e n - E i n g a b e");
  MoveCursor(20, 8);
  WriteText("Welche Mitten-Frequenz (MHz): ");
  data.Frequency = InputReal(CheckFrequency);
  DiscardLine();
  MoveCursor(20, 11);
  WriteText("Wieviel Elemente ( 3 - 15 ) : ");
  MoveCursor(51, 11);
  WriteText("   ");
  MoveCursor(51, 11);
  data.ElementCount = static_cast<int>(InputInteger(CheckElementCount));
  // Whatever follows the count on its line would otherwise answer the next
  // question.
  DiscardLine();
}

}  // namespace antcalc
