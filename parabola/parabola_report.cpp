#include "parabola/parabola_report.h"

#include <cstdio>

#include "console/console.h"
#include "console/printer.h"
#include "parabola/parabola_depth_table.h"

namespace antcalc {

namespace {

void WriteReport(const ParabolaData& data) {
  OpenPrinter();
  PrinterWriteText("                  Maße für einen Parabolreflektor");
  PrinterWriteLineEnd();
  PrinterWriteText("                  ===============================");
  PrinterWriteLineEnd();
  PrinterWriteLineEnd();
  PrinterWriteText(" Reflektor-Durchmesser = ", 34);
  PrinterWriteFixed(data.Diameter, 3, 1);
  PrinterWriteText(" Meter");
  PrinterWriteText("     Brennweite = ");
  PrinterWriteFixed(data.FocalLength, 3, 1);
  PrinterWriteText(" Meter");
  PrinterWriteLineEnd();
  PrinterWriteText("          Frequenz = ");
  PrinterWriteFixed(data.Frequency, 5, 0);
  PrinterWriteText(" MHz                  Gewinn = ");
  PrinterWriteFixed(data.Gain, 4, 1);
  PrinterWriteText(" dB");
  PrinterWriteLineEnd();
  PrinterWriteText("          Der Öffnungswinkel beträgt: ");
  PrinterWriteFixed(data.BeamWidth, 3, 1);
  PrinterWriteText(" Grad");
  PrinterWriteLineEnd();
  PrinterWriteLineEnd();
  PrinterWriteText("          Achsenabstand    Tiefe        Achsenabstand    ");
  PrinterWriteText("Tiefe");
  PrinterWriteLineEnd();
  // The table lines are those of the screen.
  WriteDepthTable(data,
                  {[](std::string_view text) { PrinterWriteText(text); }, PrinterWriteLineEnd});
  // Ends a last line holding one even row, or leaves an empty line.
  PrinterWriteLineEnd();
  ClosePrinter();
}

}  // namespace

void PrintParabolaReport(const ParabolaData& data) {
  try {
    WriteReport(data);
  } catch (PrinterFailure& failure) {
    // What reached the printer stays there; the user learns whether the
    // report is cut or was not printed at all (a pipe nobody reads, say).
    AbandonPrinter();
    char hint[64];
    std::snprintf(hint, sizeof hint,
                  failure.somethingPrinted ? "Druckfehler %03d - der Bericht ist unvollständig"
                                           : "Druckfehler %03d - nichts vom Bericht gedruckt",
                  failure.number);
    ShowHint(hint);
  }
}

}  // namespace antcalc
