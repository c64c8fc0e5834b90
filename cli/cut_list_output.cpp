#include "cli/cut_list_output.h"

#include <optional>

#include "cli/message_text.h"
#include "text/number_text.h"

namespace antcalc {

namespace {

// A tube's diameter with the digits that tell thin wires apart.
std::string DiameterText(double mm) {
  return FormatDecimals(mm, mm >= 1 ? 1 : mm >= 0.01 ? 3 : 6);
}

std::string Padded(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

}  // namespace

void PrintCutListText(const CutList& list, double elementDiameterMm, YagiAntenna antenna) {
  // The boom on a line of its own: the heading then fits 80 columns.
  Print(std::string("\nZuschnittliste, ") +
        (antenna == YagiAntenna::Tuned       ? "mit NEC-2 abgestimmt"
         : antenna == YagiAntenna::Optimized ? "mit NEC-2 optimiert"
                                             : "Entwurf nach den Regeln") +
        ": Rohr " + DiameterText(elementDiameterMm) + " mm,\nBoom " +
        FormatDecimals(list.boomLengthMm, 1) + " mm lang (je " +
        FormatDecimals(list.overhangMm, 1) + " mm Überstand)\n");
  Print("Element      Länge   Position auf dem Boom   Bohrung\n");
  for (const CutElement& e : list.elements)
    Print(Padded(e.name, 8) + FormatFixed(e.cutLengthMm, 7, 1) + " mm" +
          FormatFixed(e.positionMm, 21, 1) + " mm" +
          (e.holeMm > 0 ? FormatFixed(e.holeMm, 7, 1) + " mm" : std::string("       -")) + "\n");
  Print("Position vom hinteren Boomende. ");
  if (list.mount == ElementMount::ThroughBoom && list.sleevedElements)
    Print("Bohrung: Rohr in Isolierhülse\n(" + FormatShortest(kSleeveWallMm) +
          " mm Wand), aufgerundet.\n");
  else if (list.mount == ElementMount::ThroughBoom && list.sleevedRadiator)
    Print("Bohrung: Rohr + 0.5 mm Spiel, aufgerundet;\nder Strahler in Isolierhülse (" +
          FormatShortest(kSleeveWallMm) + " mm Wand).\n");
  else if (list.mount == ElementMount::ThroughBoom)
    Print("Bohrung: Rohr + 0.5 mm Spiel, aufgerundet.\n");
  else if (list.mount == ElementMount::AboveBoom)
    Print(
        "Elemente isoliert über dem Boom:\nan jeder Position ein Halter, gebohrt wie er es "
        "braucht.\n");
  else
    Print(
        "Bohrung für Elemente durch den Boom: ohne\n"
        "angegebene Befestigung der Rohrdurchmesser, Spiel nach Bedarf zugeben.\n");
}

void PrintCutListCsv(const CutList& list) {
  Print("element,cut_length_mm,position_mm,hole_diameter_mm,boom_length_mm,overhang_mm\n");
  for (const CutElement& e : list.elements)
    Print(e.name + "," + FormatDecimals(e.cutLengthMm, 1) + "," + FormatDecimals(e.positionMm, 1) +
          "," + (e.holeMm > 0 ? FormatDecimals(e.holeMm, 1) : "") + "," +
          FormatDecimals(list.boomLengthMm, 1) + "," + FormatShortest(list.overhangMm) + "\n");
}

void WriteCutListJson(JsonWriter& json, const CutList& list, double elementDiameterMm,
                      YagiAntenna antenna) {
  JsonBeginObject(json, "cut_list", JsonLayout::Lines);
  JsonFixed(json, "boom_length_mm", list.boomLengthMm, 1);
  JsonShortest(json, "overhang_mm", list.overhangMm);
  JsonShortest(json, "element_diameter_mm", elementDiameterMm);
  JsonString(json, "mount",
             list.mount == ElementMount::ThroughBoom ? "through_boom"
             : list.mount == ElementMount::AboveBoom ? "above_boom"
                                                     : "unknown");
  const bool sleeved =
      list.mount == ElementMount::ThroughBoom && (list.sleevedRadiator || list.sleevedElements);
  JsonShortest(json, "sleeve_wall_mm", sleeved ? std::optional(kSleeveWallMm) : std::nullopt);
  JsonString(json, "sleeved",
             list.mount != ElementMount::ThroughBoom ? "none"
             : list.sleevedElements                  ? "all"
             : list.sleevedRadiator                  ? "radiator"
                                                     : "none");
  JsonBeginArray(json, "elements", JsonLayout::Lines);
  for (const CutElement& e : list.elements) {
    JsonBeginObject(json, JsonLayout::OneLine);
    JsonString(json, "name", e.name);
    JsonFixed(json, "cut_length_mm", e.cutLengthMm, 1);
    JsonFixed(json, "position_mm", e.positionMm, 1);
    JsonFixed(json, "hole_diameter_mm", e.holeMm > 0 ? std::optional(e.holeMm) : std::nullopt, 1);
    JsonEndObject(json);
  }
  JsonEndArray(json);
  // Whose lengths these are: the design's, or the tuned ones.
  JsonString(json, "antenna",
             antenna == YagiAntenna::Tuned       ? "tuned"
             : antenna == YagiAntenna::Optimized ? "optimized"
                                                 : "design");
  JsonEndObject(json);
}

}  // namespace antcalc
