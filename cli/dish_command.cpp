#include "cli/dish_command.h"

#include <optional>
#include <string>

#include "cli/command_options.h"
#include "cli/diagram_files.h"
#include "cli/dish_feed_output.h"
#include "cli/dish_ranges.h"
#include "cli/gore_output.h"
#include "cli/json_writer.h"
#include "cli/message_text.h"
#include "cli/output_file.h"
#include "cli/value_arguments.h"
#include "parabola/dish_feed.h"
#include "parabola/parabola_checks.h"
#include "parabola/parabola_compute.h"
#include "parabola/parabola_depth_table.h"
#include "parabola/parabola_diagram.h"
#include "print/cairo_library.h"
#include "print/dish_template.h"
#include "print/gore_template.h"
#include "text/number_text.h"

namespace antcalc {

namespace {

// The numbers as the screens show them: depths and distances as in the
// table, gain and beam width with one decimal, f/D with three.
void PrintText(const ParabolaData& data, const std::vector<std::string>& typed) {
  // The values as they were given, as the screen echoes them.
  Print("Durchmesser des Reflektors in Meter: " + typed[0] + "\n");
  Print("Brennweite des Reflektors in Meter: " + typed[1] + "\n");
  Print("Arbeits-Frequenz (MHz): " + typed[2] + "\n\n");
  Print("         Achsenabstand    Tiefe       Achsenabstand     Tiefe\n");
  WriteDepthTable(data, {[](std::string_view text) { Print(text); }, [] { Print("\n"); }});
  if (data.RowCount % 2 == 0) Print("\n");
  Print("\nDer Gewinn beträgt: " + FormatFixed(data.Gain, 3, 1) +
        " dB gegenüber einem isotropen Strahler.\n");
  Print("Die Strahlungskeule hat eine Öffnungswinkel von " + FormatFixed(data.BeamWidth, 4, 1) +
        " Grad\n");
}

void PrintCsv(const ParabolaData& data, const DishFeed& feed) {
  Print(
      "diameter_m,focal_length_m,frequency_mhz,f_over_d,gain_db,beam_width_deg,"
      "axis_distance_cm,depth_cm" +
      FeedCsvHeader(feed) + "\n");
  const std::string feedFields = FeedCsvFields(feed);
  const std::string common =
      FormatShortest(data.Diameter) + "," + FormatShortest(data.FocalLength) + "," +
      FormatShortest(data.Frequency) + "," + FormatDecimals(data.FocalLength / data.Diameter, 3) +
      "," + FormatDecimals(data.Gain, 1) + "," + FormatDecimals(data.BeamWidth, 1) + ",";
  for (int i = 0; i <= data.RowCount; ++i)
    Print(common + FormatDecimals(data.DepthTable[i].AxisDistance, 0) + "," +
          FormatDecimals(data.DepthTable[i].Depth, 2) + feedFields + "\n");
}

void PrintJson(const ParabolaData& data, const FeedRequest& request, const DishFeed& feed,
               const FocusOnTemplate& onTemplate, const std::optional<GoreRequest>& gores) {
  JsonWriter json;
  JsonBeginObject(json, JsonLayout::Lines);
  JsonShortest(json, "diameter_m", data.Diameter);
  JsonShortest(json, "focal_length_m", data.FocalLength);
  JsonShortest(json, "frequency_mhz", data.Frequency);
  JsonFixed(json, "f_over_d", data.FocalLength / data.Diameter, 3);
  JsonFixed(json, "gain_db", data.Gain, 1);
  JsonFixed(json, "beam_width_deg", data.BeamWidth, 1);
  JsonBeginArray(json, "depths", JsonLayout::Lines);
  for (int i = 0; i <= data.RowCount; ++i) {
    JsonBeginObject(json, JsonLayout::OneLine);
    JsonFixed(json, "axis_distance_cm", data.DepthTable[i].AxisDistance, 0);
    JsonFixed(json, "depth_cm", data.DepthTable[i].Depth, 2);
    JsonEndObject(json);
  }
  JsonEndArray(json);
  WriteFeedJson(json, request, feed, onTemplate);
  if (gores) WriteGoreJson(json, data, *gores);
  JsonEndObject(json);
  Print(json.text);
}

}  // namespace

int RunDishCommand(const std::vector<std::string>& args) {
  const SubcommandRequest request = ReadSubcommand(Subcommand::Dish, args);
  if (request.outcome == SubcommandRequest::Outcome::Help) {
    Print(SubcommandHelpText(Subcommand::Dish));
    return FinishStandardOutput() ? 0 : 1;
  }
  if (request.outcome == SubcommandRequest::Outcome::Refused) return kStatusRefused;
  const std::vector<std::string>& typed = request.values;
  const CommandOptions& options = request.options;
  const auto diameter = RealArgument(typed[0], "Durchmesser", CheckDiameter);
  if (!diameter) return kStatusRefused;
  const auto focal = RealArgument(typed[1], "Brennweite",
                                  [&](double f) { return CheckFocalLength(f, *diameter); });
  if (!focal) return kStatusRefused;
  const auto frequency =
      RealArgument(typed[2], "Frequenz", [&](double f) { return CheckFrequency(f, *diameter); });
  if (!frequency) return kStatusRefused;
  if (!CheckDishOptions(options, *diameter)) return kStatusRefused;
  if (!CheckDishRanges(*diameter, *focal, *frequency, typed) ||
      !CheckDishFeedRanges(options, *diameter, *frequency))
    return kStatusRefused;
  ParabolaData data;
  data.Diameter = *diameter;
  data.FocalLength = *focal;
  data.Frequency = *frequency;
  ComputeParabola(data);
  std::optional<GoreRequest> gores;
  if (options.gores > 0) gores = GoreRequest{options.gores, options.holeDiameterMm};
  const FeedRequest feedRequest{options.feedExponent, options.feedDiameterMm, options.surfaceRmsMm};
  const DishFeed feed = ComputeDishFeed(data, feedRequest);
  WarnDishRanges(options, *diameter, *focal, *frequency, feed);
  const Paper paper = options.letterPaper ? Paper::Letter : Paper::A4;
  const bool drawsTemplate = !options.templateFile.empty();
  // A template beyond a hundred pages is no rib one cuts by hand. An SVG is
  // one drawing, printed by no page count.
  if (drawsTemplate && TemplateFormatOf(options.templateFile) == TemplateFormat::Pdf) {
    const TemplateTiling tiling = TileTemplate(data, paper);
    const TemplateTiling goreTiling =
        gores ? TileGoreTemplate(data, *gores, paper) : TemplateTiling{};
    if (tiling.tooLarge || goreTiling.tooLarge ||
        tiling.pages.size() + goreTiling.pages.size() > kMostTemplatePages) {
      PrintErrorLine("die Schablone bräuchte über " + std::to_string(kMostTemplatePages) +
                     " Seiten; so viele druckt niemand");
      return kStatusRefused;
    }
  }
  // Everything that can fail is found out before anything is written.
  for (const std::string* path : {&options.templateFile, &options.png, &options.svg})
    if (!path->empty() && !CheckOutputPath(*path)) return 1;
  if (StandardOutputError() != 0) return FinishStandardOutput() ? 0 : 1;
  if (drawsTemplate && !Cairo()) {
    PrintErrorLine("die Schablone braucht die Bibliothek libcairo.so.2, sie fehlt");
    return 1;
  }
  // The files first: a table on standard output then says they were written.
  if (drawsTemplate) {
    const std::optional<std::string> bytes =
        DrawDishTemplate(data, paper, TemplateFormatOf(options.templateFile), gores);
    if (!bytes) {
      PrintErrorLine("cairo hat die Schablone „", options.templateFile, "“ nicht gezeichnet",
                     CutAt::Front);
      return 1;
    }
    if (!WriteOutputFile(options.templateFile, *bytes)) return 1;
  }
  if (!WriteDiagramFiles(options.png, options.svg,
                         [] { RenderParabolaDiagram(KeyPrompt::Omitted); }))
    return 1;
  FocusOnTemplate onTemplate;
  onTemplate.drawn = drawsTemplate;
  if (drawsTemplate && TemplateFormatOf(options.templateFile) == TemplateFormat::Pdf)
    onTemplate.page = FocusPage(LayOutTemplate(data, paper), data.FocalLengthCm);
  if (options.json) {
    PrintJson(data, feedRequest, feed, onTemplate, gores);
  } else if (options.csv) {
    PrintCsv(data, feed);
  } else {
    PrintText(data, typed);
    PrintFeedText(data, feedRequest, feed, onTemplate);
    if (gores) PrintGoreText(data, *gores);
  }
  return FinishStandardOutput() ? 0 : 1;
}

}  // namespace antcalc
