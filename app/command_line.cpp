#include "app/command_line.h"

#include <string_view>

#ifndef ANTCALC_VERSION
#error "the build sets ANTCALC_VERSION"
#endif

namespace antcalc {

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  if (argc <= 1) return {};
  const std::string_view first = argv[1];
  if (first == "dish" || first == "yagi")
    return {first == "dish" ? CommandLine::Action::Dish : CommandLine::Action::Yagi, "",
            std::vector<std::string_view>(argv + 2, argv + argc)};
  if (argc == 2 && (first == "--help" || first == "-h")) return {CommandLine::Action::Help, ""};
  if (argc == 2 && (first == "--version" || first == "-V"))
    return {CommandLine::Action::Version, ""};
  // The first argument not understood; after an option, anything at all.
  const bool known = first == "--help" || first == "-h" || first == "--version" || first == "-V";
  return {CommandLine::Action::Usage, known ? argv[2] : argv[1]};
}

std::string HelpText() {
  return "Aufruf: antcalc [--help] [--version]\n"
         "       antcalc dish DURCHMESSER BRENNWEITE FREQUENZ [--csv|--json] [--png DATEI]\n"
         "                    [--svg DATEI] [--template DATEI] [--paper a4|letter]\n"
         "       antcalc yagi FREQUENZ ELEMENTE [--csv|--json] [--png DATEI] [--svg DATEI]\n"
         "                    [--nec DATEI]"
         " [--element-diameter MM] [--simulate]\n"
         "\n"
         "Antennenrechner für Funkamateure, im Terminal (mindestens 80 × 25 Zeichen):\n"
         "Parabolspiegel (Tiefen alle 5 cm, Gewinn, Öffnungswinkel) und UKW-Yagi\n"
         "(Elementlängen, Abstände, Boomlänge), mit Zeichnungen und Druckbericht.\n"
         "\n"
         "  -h, --help     diese Hilfe zeigen\n"
         "  -V, --version  die Version zeigen\n"
         "\n"
         "dish und yagi rechnen ohne Bildschirm: die Ergebnisse als Text, --csv oder\n"
         "--json; --png und --svg schreiben die Zeichnung, --template die Rippe des\n"
         "Spiegels in Originalgröße (PDF auf A4- oder Letter-Seiten, .svg auf einer\n"
         "Seite); --nec ein NEC-2-Modell der Yagi (Elementdurchmesser λ/200, 10 mm\n"
         "bei 145 MHz; --element-diameter MM), --simulate rechnet es mit nec2c.\n"
         "Durchmesser und Brennweite in Meter, Frequenzen in MHz; falsche Werte\n"
         "werden wie im Dialog abgewiesen (Status 2), eine Datei, die nicht\n"
         "geschrieben werden kann, gibt Status 1.\n"
         "\n"
         "Ohne Argumente startet antcalc im Terminal; Strg-C beendet es jederzeit.\n"
         "Berichte gehen in die Datei LPT1 im Arbeitsverzeichnis (Codepage 437).\n"
         "\n"
         "Exit-Status: 0 nach „Programm beenden ? J“, 1 nach 0 im Menü, 255 nach\n"
         "Strg-C, 2 ohne Terminal oder bei falschen Argumenten, 70 bei einem inneren\n"
         "Fehler, 128 + n nach Signal n, sonst die Nummer eines Laufzeitfehlers.\n"
         "Mehr: man antcalc\n";
}

std::string VersionText() {
  return "antcalc " ANTCALC_VERSION "\n";
}

std::string UsageText(const std::string& wrong) {
  return "antcalc: unbekanntes Argument „" + wrong +
         "“ – Aufruf: antcalc [--help|--version|dish …|yagi …]\n";
}

}  // namespace antcalc
