#include "cli/gore_output.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "cli/message_text.h"
#include "parabola/dish_gores.h"
#include "physics/speed_of_light.h"
#include "text/number_text.h"

namespace antcalc {

namespace {}  // namespace

void PrintGoreText(const ParabolaData& data, const GoreRequest& request) {
  const std::vector<GoreRow> rows = GoreRows(data, request.count);
  // Each line within 80 columns.
  // A count beyond the most allowed is no recommendation: it is said so.
  const int recommended = RecommendedGoreCount(data);
  Print("\n" + std::to_string(request.count) + " flache Segmente" +
        (recommended <= kMostGores
             ? ", empfohlen mindestens " + std::to_string(recommended)
             : "; für λ/16 wären mehr als " + std::to_string(kMostGores) + " nötig") +
        ".\n");
  Print("Der flache Rand steht " + FormatDecimals(10 * GoreEdgeErrorCm(data, request.count), 1) +
        " mm neben der Fläche,\nerlaubt sind λ/16 = " +
        FormatDecimals(10 * WavelengthCm(data.Frequency) / 16, 1) + " mm.\n");
  if (request.holeDiameterMm > 0) {
    const double radius = request.holeDiameterMm / 20;
    Print("Mittelloch " + FormatShortest(request.holeDiameterMm) +
          " mm: die Spitze jedes Segments\n" + "bei " +
          FormatDecimals(ArcLengthAt(radius, data.FocalLengthCm), 2) +
          " cm Bogen abschneiden, dort ist sie " +
          FormatDecimals(2 * M_PI * radius / request.count, 2) + " cm breit.\n");
  }
  Print("\n    Bogen vom Scheitel        Breite  Bogen vom Scheitel        Breite\n");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const GoreRow& row = rows[i];
    const bool rim = i + 1 == rows.size();
    Print((i % 2 ? "" : "  ") + FormatFixed(row.arcCm, 17, rim ? 2 : 0) + " cm" +
          FormatFixed(2 * row.halfWidthCm, 11, 2) + " cm" + (rim ? "  (Rand)" : "") +
          (i % 2 || rim ? "\n" : ""));
  }
}

void WriteGoreJson(JsonWriter& json, const ParabolaData& data, const GoreRequest& request) {
  const std::vector<GoreRow> rows = GoreRows(data, request.count);
  JsonBeginObject(json, "gores", JsonLayout::Lines);
  JsonInteger(json, "count", request.count);
  // null where more than the most allowed would be needed.
  const int recommended = RecommendedGoreCount(data);
  JsonInteger(json, "recommended_count",
              recommended <= kMostGores ? std::optional<long long>(recommended) : std::nullopt);
  JsonFixed(json, "edge_error_mm", 10 * GoreEdgeErrorCm(data, request.count), 2);
  JsonFixed(json, "edge_error_max_mm", 10 * WavelengthCm(data.Frequency) / 16, 2);
  if (request.holeDiameterMm > 0) {
    const double radius = request.holeDiameterMm / 20;
    JsonShortest(json, "hole_diameter_mm", request.holeDiameterMm);
    JsonFixed(json, "hole_arc_cm", ArcLengthAt(radius, data.FocalLengthCm), 2);
    JsonFixed(json, "hole_half_width_cm", M_PI * radius / request.count, 2);
    JsonFixed(json, "hole_width_cm", 2 * M_PI * radius / request.count, 2);
  }
  JsonBeginArray(json, "rows", JsonLayout::Lines);
  for (const GoreRow& row : rows) {
    JsonBeginObject(json, JsonLayout::OneLine);
    JsonFixed(json, "arc_cm", row.arcCm, 2);
    JsonFixed(json, "half_width_cm", row.halfWidthCm, 2);
    JsonFixed(json, "width_cm", 2 * row.halfWidthCm, 2);
    JsonEndObject(json);
  }
  JsonEndArray(json);
  JsonEndObject(json);
}

}  // namespace antcalc
