#include "cli/yagi_command.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "cli/command_options.h"
#include "cli/cut_list_output.h"
#include "cli/diagram_files.h"
#include "cli/json_writer.h"
#include "cli/message_text.h"
#include "cli/nec_failure_message.h"
#include "cli/output_file.h"
#include "cli/plot_on_terminal.h"
#include "cli/value_arguments.h"
#include "cli/yagi_plot.h"
#include "cli/yagi_ranges.h"
#include "cli/yagi_simulation.h"
#include "cli/yagi_tuning_report.h"
#include "nec/nec_child.h"
#include "physics/speed_of_light.h"
#include "print/boom_template.h"
#include "print/cairo_library.h"
#include "text/number_text.h"
#include "yagi/yagi_checks.h"
#include "yagi/yagi_compute.h"
#include "yagi/yagi_cut_list.h"
#include "yagi/yagi_diagram.h"
#include "yagi/yagi_nec.h"
#include "yagi/yagi_tuning.h"

namespace antcalc {

namespace {

// The table as the result screen shows it: a length or spacing in five
// columns with one decimal; each element's spacing from its neighbour on
// the reflector's side, the reflector's row holding the radiator's.
void PrintText(const YagiData& data) {
  Print("Der " + FormatInteger(data.ElementCount, 0) + " Element-Yagi für " +
        FormatFixed(data.Frequency, 5, 0) + " MHz hat folgende Werte:\n\n");
  Print("                                     Abstand\n");
  Print("Reflektorlänge : " + FormatFixed(data.ReflectorLength, 5, 1) + " cm" + "                " +
        FormatFixed(data.ReflectorSpacing, 5, 1) + " cm\n");
  Print("Strahlerlänge  : " + FormatFixed(data.RadiatorLength, 5, 1) + " cm\n");
  for (int i = 1; i <= data.ElementCount - 2; ++i)
    Print("Direktor " + FormatInteger(i, 2) + "    : " + FormatFixed(data.DirectorLength[i], 5, 1) +
          " cm                " + FormatFixed(data.DirectorSpacing[i], 5, 1) + " cm\n");
  Print("\nDie Boomlänge beträgt " + FormatFixed(data.BoomLength / 100, 4, 2) + " m.\n");
}

struct Element {
  std::string name;
  double length, spacing, position;
};

std::vector<Element> Elements(const YagiData& data) {
  std::vector<Element> elements{
      {"R", data.ReflectorLength, 0, 0},
      {"S", data.RadiatorLength, data.ReflectorSpacing, data.ReflectorSpacing}};
  double position = data.ReflectorSpacing;
  for (int i = 1; i <= data.ElementCount - 2; ++i) {
    position += data.DirectorSpacing[i];
    elements.push_back(
        {"D" + std::to_string(i), data.DirectorLength[i], data.DirectorSpacing[i], position});
  }
  return elements;
}

void PrintCsv(const YagiData& data) {
  Print("frequency_mhz,elements,boom_length_cm,element,length_cm,spacing_cm,position_cm\n");
  for (const Element& e : Elements(data))
    Print(FormatShortest(data.Frequency) + "," + std::to_string(data.ElementCount) + "," +
          FormatDecimals(data.BoomLength, 1) + "," + e.name + "," + FormatDecimals(e.length, 1) +
          "," + FormatDecimals(e.spacing, 1) + "," + FormatDecimals(e.position, 1) + "\n");
}

// `moreMembers` writes the top object's members after the table.
void PrintJson(const YagiData& data, const std::function<void(JsonWriter&)>& moreMembers) {
  JsonWriter json;
  JsonBeginObject(json, JsonLayout::Lines);
  JsonShortest(json, "frequency_mhz", data.Frequency);
  JsonInteger(json, "elements", data.ElementCount);
  JsonFixed(json, "boom_length_cm", data.BoomLength, 1);
  JsonBeginArray(json, "table", JsonLayout::Lines);
  for (const Element& e : Elements(data)) {
    JsonBeginObject(json, JsonLayout::OneLine);
    JsonString(json, "element", e.name);
    JsonFixed(json, "length_cm", e.length, 1);
    JsonFixed(json, "spacing_cm", e.spacing, 1);
    JsonFixed(json, "position_cm", e.position, 1);
    JsonEndObject(json);
  }
  JsonEndArray(json);
  moreMembers(json);
  JsonEndObject(json);
  Print(json.text);
}

}  // namespace

int RunYagiCommand(const std::vector<std::string>& args) {
  const SubcommandRequest request = ReadSubcommand(Subcommand::Yagi, args);
  if (request.outcome == SubcommandRequest::Outcome::Help) {
    Print(SubcommandHelpText(Subcommand::Yagi));
    return FinishStandardOutput() ? 0 : 1;
  }
  if (request.outcome == SubcommandRequest::Outcome::Refused) return kStatusRefused;
  const CommandOptions& options = request.options;
  // Found out before nec2c runs: the sheet needs a terminal to be shown on.
  if (options.plotOnTerminal && !isatty(STDOUT_FILENO)) {
    PrintErrorLine("--plot - zeigt das Blatt im Terminal; die Ausgabe ist keins");
    return kStatusRefused;
  }
  const auto frequency = RealArgument(request.values[0], "Frequenz", CheckYagiFrequency);
  if (!frequency || !CheckYagiRange(*frequency, request.values[0])) return kStatusRefused;
  const auto count = IntegerArgument(request.values[1], "Elemente", [](long n) -> Refusal {
    if (CheckElementCount(n)) return Refusal{"Die Elementzahl muss zwischen 3 und 15 liegen"};
    return kAccept;
  });
  if (!count) return kStatusRefused;
  YagiData data;
  data.Frequency = *frequency;
  data.ElementCount = static_cast<int>(*count);
  ComputeYagi(data);
  // Thin elements, as the construction rules assume: a two-hundredth of the
  // wavelength (10 mm at 145 MHz, 3.5 mm at 432 MHz) unless told.
  const double diameterMm =
      options.elementDiameterMm > 0 ? options.elementDiameterMm : 1500 / data.Frequency;
  if (const std::optional<std::string> problem = NecThinWireProblem(data, diameterMm)) {
    PrintErrorLine(*problem + ": --element-diameter ", options.elementDiameterText);
    return kStatusRefused;
  }
  if (!CheckBoomHoles(options, diameterMm)) return kStatusRefused;
  // The design's lengths; with --tune the tuned ones and their boom
  // corrections, once they are known. The places on the boom stay. With
  // --tune the mount is always known: insulated above the boom unless
  // --boom-mount says otherwise, as the tuning report says.
  const ElementMount mount = !options.boomMountGiven && !options.tune ? ElementMount::Unknown
                             : options.boomMount == BoomMount::InsulatedAbove
                                 ? ElementMount::AboveBoom
                                 : ElementMount::ThroughBoom;
  CutListInput design{diameterMm, options.boomOverhangMm, mount, {}, {}};
  design.sleevedRadiator = true;
  design.sleevedElements = options.boomMount == BoomMount::ThroughInsulated;
  CutList cutList = MakeCutList(data, design);
  const Paper paper = options.letterPaper ? Paper::Letter : Paper::A4;
  const bool drawsBoom = !options.boomTemplate.empty();
  if (drawsBoom && TemplateFormatOf(options.boomTemplate) == TemplateFormat::Pdf) {
    const BoomLayout layout = TileBoomTemplate(cutList, paper);
    if (layout.tooLarge || static_cast<std::size_t>(layout.pages) > kMostTemplatePages) {
      PrintErrorLine("die Schablone bräuchte über " + std::to_string(kMostTemplatePages) +
                     " Seiten; so viele druckt niemand");
      return kStatusRefused;
    }
  }
  // Everything that can fail is found out before anything is written.
  const YagiCurvesFiles curvesFiles{options.plot, options.sweepCsv, options.patternCsv,
                                    options.plotOnTerminal};
  const bool curves = WantsCurves(curvesFiles);
  for (const std::string* path : {&options.nec, &options.png, &options.svg, &options.plot,
                                  &options.sweepCsv, &options.patternCsv, &options.boomTemplate})
    if (!path->empty() && !CheckOutputPath(*path)) return 1;
  // A boom thicker than a twentieth of the wavelength is beyond the
  // boom-correction fits.
  // The figure named is rounded down, so that a boom of that size is taken.
  const double thickestBoomMm = WavelengthMm(data.Frequency) / 20;
  if (options.boomDiameterMm > thickestBoomMm) {
    PrintErrorLine("Boom dicker als λ/20 (höchstens " +
                       FormatDecimals(std::floor(thickestBoomMm * 10) / 10, 1) +
                       " mm): --boom-diameter ",
                   options.boomDiameterText);
    return kStatusRefused;
  }
  if (drawsBoom && !Cairo()) {
    PrintErrorLine("die Schablone braucht die Bibliothek libcairo.so.2, sie fehlt");
    return 1;
  }
  if ((options.simulate || curves || options.tune) && !Nec2cInstalled()) {
    PrintErrorLine(kNec2cMissing);
    return 1;
  }
  if ((!options.plot.empty() || options.plotOnTerminal) && !Cairo()) {
    PrintErrorLine("das Blatt braucht die Bibliothek libcairo.so.2, sie fehlt");
    return 1;
  }
  if (options.simulate || curves || options.tune) {
    if (const std::optional<NecChildRun::Failure> problem = NecFolderProblem()) {
      PrintNecFailure(*problem);
      return 1;
    }
  }
  if (StandardOutputError() != 0) return FinishStandardOutput() ? 0 : 1;
  // The tuning before any file: a failure of nec2c leaves nothing written.
  TuningOutcome tuning;
  const TuningRequest tuningRequest{
      data, diameterMm, options.boomDiameterMm, options.boomMount, options.boomOverhangMm, mount};
  if (options.tune) {
    tuning = TuneYagi(tuningRequest, ChildNecRunner(options.necTimeoutSeconds));
    if (!tuning.ok) {
      PrintNecFailure(tuning.failure);
      return 1;
    }
    CutListInput tuned = design;
    for (const TunedElement& element : tuning.result.elements) {
      tuned.lengthMm.push_back(element.tunedMm);
      tuned.correctionMm.push_back(element.boomCorrectionMm);
    }
    cutList = MakeCutList(data, tuned);
  }
  // One antenna for everything printed and written: with --tune the tuned,
  // matched one, else the design.
  const YagiAntenna antenna = options.tune ? YagiAntenna::Tuned : YagiAntenna::Design;
  const std::string deck = YagiNecDeck(data, diameterMm);
  const std::string& finalDeck = options.tune ? tuning.result.deck : deck;
  const std::string title =
      YagiPlotTitle(data, diameterMm) +
      (options.tune ? ", mit NEC-2 abgestimmt und angepasst" : ", Entwurf nach den Regeln");
  // Every run of nec2c before any file, so that a run that fails leaves no
  // file written: the tuning above, the curves, the simulation.
  std::optional<YagiCurves> curvesKept;
  if (curves) {
    curvesKept = ComputeYagiCurves(finalDeck, data.Frequency, options.necTimeoutSeconds);
    if (!curvesKept) return 1;
  }
  const auto printTables = [&] {
    if (options.json) {
      PrintJson(data, [&](JsonWriter& json) {
        if (options.tune) WriteTuningJson(json, tuningRequest, tuning.result);
        if (options.cutList) WriteCutListJson(json, cutList, diameterMm, antenna);
      });
    } else if (options.csv) {
      // One table per CSV: the cut list's in place of the design's.
      if (options.cutList)
        PrintCutListCsv(cutList);
      else
        PrintCsv(data);
    } else {
      PrintText(data);
      if (options.tune) Print(TuningText(tuningRequest, tuning.result));
      if (options.cutList) PrintCutListText(cutList, diameterMm, antenna);
    }
  };
  // The simulation's figures stand below the tables, which show while it
  // runs; the antenna simulated is the one printed and written.
  std::optional<YagiSimulation> simulation;
  if (options.simulate) {
    printTables();
    simulation = SimulateYagi(finalDeck, options.necTimeoutSeconds);
    if (!simulation) return 1;
  }
  // All that is drawn before the first file is written.
  std::optional<YagiCurvesBytes> curvesBytes;
  if (curvesKept) {
    curvesBytes = MakeYagiCurvesFiles(*curvesKept, title, curvesFiles);
    if (!curvesBytes) return 1;
  }
  std::optional<std::string> boomBytes;
  if (drawsBoom) {
    boomBytes =
        DrawBoomTemplate(data, cutList, diameterMm, paper, TemplateFormatOf(options.boomTemplate));
    if (!boomBytes) {
      PrintErrorLine("cairo hat die Schablone „", options.boomTemplate, "“ nicht gezeichnet",
                     CutAt::Front);
      return 1;
    }
  }
  // The files, then the tables: a table on standard output then says they
  // were written (with --simulate the tables stood before nec2c ran).
  if (!WriteDiagramFiles(options.png, options.svg,
                         [&] { RenderYagiDiagram(data, KeyPrompt::Omitted); }))
    return 1;
  if (!options.nec.empty() && !WriteOutputFile(options.nec, finalDeck)) return 1;
  if (curvesBytes && WriteYagiCurves(*curvesBytes, curvesFiles) != 0) return 1;
  if (boomBytes && !WriteOutputFile(options.boomTemplate, *boomBytes)) return 1;
  if (simulation)
    PrintYagiSimulation(*simulation, antenna, diameterMm);
  else
    printTables();
  int status = 0;
  // The sheet below everything printed.
  if (options.plotOnTerminal && curvesKept) status = ShowYagiPlotOnTerminal(*curvesKept, title);
  return FinishStandardOutput() ? status : 1;
}

}  // namespace antcalc
