#include "cli/yagi_tuning_report.h"

#include <cmath>

#include "text/number_text.h"
#include "yagi/yagi_nec.h"

namespace antcalc {

namespace {

std::string Impedance(double r, double x) {
  return FormatDecimals(r, 1) + (FormatDecimals(x, 1)[0] == '-' ? " - j" : " + j") +
         FormatDecimals(std::fabs(x), 1) + " Ohm";
}

std::string Band(const SwrBand& band, double limit) {
  const auto edge = [](const std::optional<double>& mhz, const char* beyond) {
    return mhz ? FormatDecimals(*mhz, 3) + " MHz" : std::string(beyond);
  };
  return "SWR " + FormatDecimals(limit, 1) + " unten bei " + edge(band.lowMhz, "(jenseits -3 %)") +
         ", oben bei " + edge(band.highMhz, "(jenseits +3 %)") + "\n";
}

const char* MountText(const TuningRequest& request) {
  if (!(request.boomDiameterMm > 0)) return "ohne Boomkorrektur";
  switch (request.mount) {
    case BoomMount::ThroughBonded:
      return "durch den Boom, leitend verbunden";
    case BoomMount::ThroughInsulated:
      return "durch den Boom, isoliert";
    case BoomMount::InsulatedAbove:
      break;
  }
  return "isoliert über dem Boom";
}

// The missed targets' lines hold no control characters; quotes and
// backslashes escaped all the same.
std::string JsonEscaped(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '"' || c == '\\') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

// A figure, or null where it has no finite value.
std::string JsonNumber(double value, int decimals) {
  return std::isfinite(value) ? FormatDecimals(value, decimals) : std::string("null");
}

// Where the SWR crosses a limit below and above F; null beyond the sweep.
std::string BandJson(const SwrBand& band) {
  const auto edge = [](const std::optional<double>& mhz) {
    return mhz ? JsonNumber(*mhz, 3) : std::string("null");
  };
  return "{\"low_mhz\": " + edge(band.lowMhz) + ", \"high_mhz\": " + edge(band.highMhz) + "}";
}

// Through the boom the split radiator passes in an insulating sleeve.
bool RadiatorSleeved(const TuningRequest& request, const TuningResult& r) {
  return request.mount != BoomMount::InsulatedAbove && request.boomDiameterMm > 0 &&
         r.elements.size() > 1;
}

const char* MountJson(const TuningRequest& request) {
  if (!(request.boomDiameterMm > 0)) return "null";
  switch (request.mount) {
    case BoomMount::ThroughBonded:
      return "\"through_bonded\"";
    case BoomMount::ThroughInsulated:
      return "\"through_insulated\"";
    case BoomMount::InsulatedAbove:
      break;
  }
  return "\"insulated_above\"";
}

std::string Signed(double mm) {
  return (mm > 0 ? "+" : mm < 0 ? "-" : " ") + FormatFixed(std::fabs(mm), 4, 1);
}

}  // namespace

std::string TuningText(const TuningRequest& request, const TuningResult& r) {
  const int decimals = request.elementDiameterMm >= 1 ? 1 : 3;
  std::string text = "\nAbgestimmt mit NEC-2 (nec2c), Elemente " +
                     FormatDecimals(request.elementDiameterMm, decimals) + " mm";
  // The boom on a line of its own, so that each fits 80 columns.
  if (request.boomDiameterMm > 0)
    text += ",\nBoom " + FormatDecimals(request.boomDiameterMm, 1) + " mm";
  text += std::string(", ") + MountText(request) + ":\n\n";
  text += "Element  Entwurf    NEC-2   Boom  Schnitt  Position  Bohrung\n";
  text += "            (mm)     (mm)   (mm)     (mm)      (mm)     (mm)\n";
  for (const TunedElement& e : r.elements) {
    std::string name = e.name;
    name.resize(6, ' ');
    text += name + " " + FormatFixed(e.designMm, 8, 1) + " " + FormatFixed(e.tunedMm, 8, 1) + " " +
            Signed(e.boomCorrectionMm) + " " + FormatFixed(e.cutMm, 8, 1) + " " +
            FormatFixed(e.positionMm, 9, 1) + " " +
            (e.holeMm > 0 ? FormatFixed(e.holeMm, 8, 1) : std::string("       -")) + "\n";
  }
  text += "(Position ab dem hinteren Boomende, " + FormatShortest(request.overhangMm) +
          " mm hinter dem Reflektor)\n\n";
  if (r.match == MatchKind::Hairpin) {
    text += "Anpassung: Haarnadel (Beta-Match) am geteilten Strahler (" +
            FormatDecimals(r.elements[1].tunedMm, 1) + " mm),\n";
    text += "Draht " + FormatDecimals(r.hairpin.wireDiameterMm, 1) + " mm, Abstand " +
            FormatDecimals(r.hairpin.spacingMm, 1) + " mm, Länge " +
            FormatDecimals(r.hairpin.lengthMm, 1) + " mm (Leitung " +
            FormatDecimals(r.hairpin.lineOhms, 0) + " Ohm, kurzgeschlossen)\n";
  } else if (r.match == MatchKind::OpenStub) {
    text += "Anpassung: offene Stichleitung (kapazitiv) am geteilten Strahler (" +
            FormatDecimals(r.elements[1].tunedMm, 1) + " mm),\n";
    text += "Koax " + FormatDecimals(r.stub.lineOhms, 0) + " Ohm, VF " +
            FormatDecimals(r.stub.velocityFactor, 2) + " (Vollpolyethylen), " +
            FormatDecimals(r.stub.lengthMm, 1) + " mm bis zum offenen Ende,\n";
    text += "am Speisepunkt parallel zum Kabel; sie wirkt wie " +
            FormatDecimals(r.stub.capacitancePf, 1) + " pF über dem Speisepunkt\n";
  } else {
    text += "Anpassung: keine Haarnadel möglich (R ≥ 50 Ohm), Strahler auf Resonanz\n";
  }
  // Through the boom the split radiator's halves pass in a sleeve and end
  // outside it: the feed is made there.
  if (RadiatorSleeved(request, r)) {
    text += "Strahler isoliert durch den Boom: Isolierhülse (" + FormatShortest(kSleeveWallMm) +
            " mm Wand), Bohrung " + FormatDecimals(r.elements[1].holeMm, 1) + " mm;\n";
    text += r.match == MatchKind::Hairpin
                ? "die Haarnadel greift außen an seinen Enden an, Abstand mindestens "
                  "Boom + " +
                      FormatShortest(2 * kHairpinClampMm) + " mm.\n"
                : std::string("Kabel und Anpassung an seinen Enden, außen am Boom.\n");
  }
  text += "\nNEC-2 abgestimmt und angepasst, bei " + FormatDecimals(r.centre.frequencyMhz, 3) +
          " MHz:\n";
  text += "Gewinn vorwärts " + FormatDecimals(r.centre.gainDbi, 2) + " dBi, Vor-Rück-Verhältnis " +
          FormatDecimals(r.centre.frontToBackDb, 2) + " dB\n";
  text += FrontToRearLine(r.centre.frontToRearDb);
  text += "Z = " + Impedance(r.centre.resistance, r.centre.reactance) + ", SWR " +
          FormatDecimals(r.centre.swr, 2) + " an 50 Ohm\n";
  text += Band(r.swr15, 1.5) + Band(r.swr20, 2.0);
  text += "Bester Gewinn in ±3 %: " + FormatDecimals(r.bestGainDbi, 2) + " dBi, Entwurf " +
          FormatDecimals(r.untunedBestGainDbi, 2) + " dBi\n";
  if (r.missedTargets.empty()) {
    text += "Alle Ziele erreicht.\n";
  } else {
    for (const std::string& missed : r.missedTargets) text += "Ziel verfehlt: " + missed + "\n";
  }
  return text;
}

std::string TuningJson(const TuningRequest& request, const TuningResult& r) {
  // The tubes, the boom and its mount as the text's heading names them.
  std::string json =
      "  \"tuned\": {\n    \"element_diameter_mm\": " + FormatShortest(request.elementDiameterMm) +
      ",\n    \"boom_diameter_mm\": " +
      (request.boomDiameterMm > 0 ? FormatShortest(request.boomDiameterMm) : "null") +
      ",\n    \"boom_mount\": " + MountJson(request) + ",\n    \"radiator_sleeve_wall_mm\": " +
      (RadiatorSleeved(request, r) ? FormatShortest(kSleeveWallMm) : std::string("null")) +
      ",\n    \"overhang_mm\": " + FormatShortest(request.overhangMm) + ",\n    \"elements\": [";
  bool first = true;
  for (const TunedElement& e : r.elements) {
    json += std::string(first ? "" : ",") + "\n      {\"name\": \"" + e.name +
            "\", \"design_length_mm\": " + FormatDecimals(e.designMm, 1) +
            ", \"tuned_length_mm\": " + FormatDecimals(e.tunedMm, 1) +
            ", \"boom_correction_mm\": " + FormatDecimals(e.boomCorrectionMm, 1) +
            ", \"cut_length_mm\": " + FormatDecimals(e.cutMm, 1) +
            ", \"position_mm\": " + FormatDecimals(e.positionMm, 1) +
            ", \"hole_diameter_mm\": " + (e.holeMm > 0 ? FormatDecimals(e.holeMm, 1) : "null") +
            "}";
    first = false;
  }
  json += "\n    ],\n    \"match\": ";
  if (r.match == MatchKind::Hairpin) {
    json += "{\"kind\": \"hairpin\", \"wire_diameter_mm\": " +
            FormatDecimals(r.hairpin.wireDiameterMm, 1) +
            ", \"spacing_mm\": " + FormatDecimals(r.hairpin.spacingMm, 1) +
            ", \"length_mm\": " + FormatDecimals(r.hairpin.lengthMm, 1) +
            ", \"line_impedance_ohm\": " + FormatDecimals(r.hairpin.lineOhms, 1) +
            ", \"radiator_length_mm\": " + FormatDecimals(r.elements[1].tunedMm, 1) + "}";
  } else if (r.match == MatchKind::OpenStub) {
    json +=
        "{\"kind\": \"open_stub\", \"line_impedance_ohm\": " + FormatDecimals(r.stub.lineOhms, 1) +
        ", \"velocity_factor\": " + FormatDecimals(r.stub.velocityFactor, 2) +
        ", \"length_mm\": " + FormatDecimals(r.stub.lengthMm, 1) +
        ", \"electrical_length_mm\": " + FormatDecimals(r.stub.electricalLengthMm, 1) +
        ", \"capacitance_pf\": " + FormatDecimals(r.stub.capacitancePf, 2) +
        ", \"radiator_length_mm\": " + FormatDecimals(r.elements[1].tunedMm, 1) + "}";
  } else {
    json += "{\"kind\": \"none\"}";
  }
  json += ",\n    \"nec\": {\"frequency_mhz\": " + FormatShortest(r.centre.frequencyMhz) +
          ", \"gain_dbi\": " + FormatDecimals(r.centre.gainDbi, 2) +
          ", \"front_to_back_db\": " + FormatDecimals(r.centre.frontToBackDb, 2) +
          ", \"front_to_rear_db\": " + FormatDecimals(r.centre.frontToRearDb, 2) +
          ", \"r_ohm\": " + FormatDecimals(r.centre.resistance, 2) +
          ", \"x_ohm\": " + FormatDecimals(r.centre.reactance, 2) +
          ", \"swr\": " + FormatDecimals(r.centre.swr, 3) + "}" +
          ",\n    \"swr_1_5\": " + BandJson(r.swr15) + ",\n    \"swr_2_0\": " + BandJson(r.swr20) +
          ",\n    \"best_gain_dbi\": " + JsonNumber(r.bestGainDbi, 2) +
          ",\n    \"design_best_gain_dbi\": " + JsonNumber(r.untunedBestGainDbi, 2) +
          ",\n    \"missed_targets\": [";
  for (std::size_t i = 0; i < r.missedTargets.size(); ++i)
    json += (i ? ", \"" : "\"") + JsonEscaped(r.missedTargets[i]) + "\"";
  json += "]\n  }";
  return json;
}

}  // namespace antcalc
