#include "yagi/yagi_result_screen.h"

#include "console/console.h"
#include "screens/questions.h"
#include "screens/screen_layout.h"
#include "yagi/yagi_diagram.h"

namespace antcalc {

namespace {

// A length or spacing in five columns with one decimal, then its unit; a
// longer figure widens the field.
void WriteCentimetres(double cm) {
  WriteFixed(cm, 5, 1);
  WriteText(" cm");
}

void WriteHeading(const YagiData& data) {
  WriteAt(30, 3, "E r g e b n i s");
  WriteAt(13, 5, "Der ");
  WriteInteger(data.ElementCount, 0);
  WriteText(" Element-Yagi für ");
  WriteFixed(data.Frequency, 5, 0);
  WriteText(" MHz hat ");
  WriteText("folgende Werte:");
}

// One row per element; the column under "Abstand" holds each element's
// distance from its neighbour on the reflector's side.
void WriteTable(const YagiData& data) {
  WriteAt(17, 7, "Reflektorlänge : ");
  WriteCentimetres(data.ReflectorLength);
  WriteAt(55, 6, "Abstand");
  WriteAt(55, 8, "-------");
  WriteAt(17, 8, "Strahlerlänge  : ");
  WriteCentimetres(data.RadiatorLength);
  MoveCursor(54, 7);
  WriteCentimetres(data.ReflectorSpacing);
  for (int i = 1; i <= data.ElementCount - 2; ++i) {
    MoveCursor(17, 8 + i);
    WriteText("Direktor ");
    WriteInteger(i, 2);
    WriteText("    : ");
    WriteCentimetres(data.DirectorLength[i]);
    MoveCursor(54, 8 + i);
    WriteCentimetres(data.DirectorSpacing[i]);
  }
  WriteAt(17, 23, "Die Boomlänge beträgt ");
  WriteFixed(data.BoomLength / 100, 4, 2);
  WriteText(" m.");
}

void OfferDiagram(YagiData& data) {
  data.Answer = AskYesNo(" Grafische Darstellung ? ", 27, 25);
  if (data.Answer == 'J') DrawYagiDiagram(data);
}

}  // namespace

void ShowYagiResults(YagiData& data) {
  ClearWindow();
  DrawScreenFrame();
  WriteHeading(data);
  WriteTable(data);
  OfferDiagram(data);
}

}  // namespace antcalc
