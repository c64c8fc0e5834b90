#include "cli/preflight_checks.h"

#include "cli/message_text.h"
#include "cli/output_file.h"
#include "print/cairo_library.h"
#include "print/template_pages.h"

namespace antcalc {

bool CheckTemplatePages(bool tooLarge, std::size_t pages) {
  if (!tooLarge && pages <= kMostTemplatePages) return true;
  PrintErrorLine("die Schablone bräuchte über " + std::to_string(kMostTemplatePages) +
                 " Seiten; so viele druckt niemand");
  return false;
}

bool CheckCairo(CairoDrawing drawing) {
  if (Cairo()) return true;
  PrintErrorLine(std::string(drawing == CairoDrawing::Template ? "die Schablone" : "das Blatt") +
                 " braucht die Bibliothek libcairo.so.2, sie fehlt");
  return false;
}

bool CheckOutputPaths(const std::vector<NamedOutput>& outputs) {
  for (const NamedOutput& output : outputs)
    if (output.path != "-" && !CheckOutputPath(output.path)) return false;
  return true;
}

void PrintTemplateNotDrawn(const std::string& path) {
  PrintErrorLine("cairo hat die Schablone „", path, "“ nicht gezeichnet", CutAt::Front);
}

}  // namespace antcalc
