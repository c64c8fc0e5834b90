// The result table of the Yagi calculator and the offer of the diagram.
#include "platform/console.h"
#include "shell/screen_kit.h"
#include "yagi/yagi_diagram.h"
#include "yagi/yagi_screens.h"

namespace antcalc {

namespace {

// A length or spacing in five columns with one decimal, then its unit; a
// longer figure widens the field.
void WriteCentimetres(double cm) {
  WriteFixed(cm, 5, 1);
  WriteText(" cm");
}

void WriteHeading(const YagiData& data) {
  MoveCursor(30, 3);
  WriteText("E r g e b n i s");
  MoveCursor(13, 5);
  WriteText("Der ");
  WriteInteger(data.ElementCount, 0);
  WriteText(" Element-Yagi für ");
  WriteFixed(data.Frequency, 5, 0);
  WriteText(" MHz hat ");
  WriteText("folgende Werte:");
}

// One row per element; the column under "Abstand" holds each element's
// distance from its neighbour on the reflector's side.
void WriteTable(const YagiData& data) {
  MoveCursor(17, 7);
  WriteText("Reflektorlänge : ");
  WriteCentimetres(data.ReflectorLength);
  MoveCursor(55, 6);
  WriteText("Abstand");
  MoveCursor(55, 8);
  WriteText("-------");
  MoveCursor(17, 8);
  WriteText("Strahlerlänge  : ");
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
  MoveCursor(17, 23);
  WriteText("Die Boomlänge beträgt ");
  WriteFixed(data.BoomLength / 100, 4, 2);
  WriteText(" m.");
}

// Only J and N count, in either case; any other key writes the question again.
void OfferDiagram(YagiData& data) {
  for (;;) {
    MoveCursor(27, 25);
    WriteText(" Grafische Darstellung ? ");
    data.Answer = GetKey();
    const char answer = UpperCase(data.Answer);
    if (answer == 'N') return;
    if (answer == 'J') {
      DrawYagiDiagram(data);
      return;
    }
  }
}

}  // namespace

void ShowYagiResults(YagiData& data) {
  ClearWindow();
  DrawFrame(1, 1, 79, 25);
  WriteHeading(data);
  WriteTable(data);
  OfferDiagram(data);
}

}  // namespace antcalc
