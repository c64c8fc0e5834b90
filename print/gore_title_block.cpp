#include "print/gore_title_block.h"

#include <algorithm>

#include "parabola/dish_gores.h"
#include "physics/speed_of_light.h"
#include "text/number_text.h"

namespace antcalc {

namespace {

// The widths in cm the title block's lines are wrapped at, widest first.
constexpr double kTitleWidths[] = {1000, 9.5, 7};
constexpr double kTitleSize = 11, kLineSize = 9;
// The page map's cells at most this wide, the map at most this high, in cm.
constexpr double kMostMapCell = 0.8, kMostMapHeight = 5;

// Each line broken at its spaces where it is wider than `width`.
std::vector<TextLine> Wrapped(const std::vector<TextLine>& lines, double width) {
  std::vector<TextLine> wrapped;
  for (const TextLine& line : lines) {
    std::string current;
    std::size_t start = 0;
    while (start <= line.text.size()) {
      std::size_t end = line.text.find(' ', start);
      if (end == std::string::npos) end = line.text.size();
      const std::string word = line.text.substr(start, end - start);
      const std::string longer = current.empty() ? word : current + " " + word;
      if (!current.empty() && TextWidth(longer, line.sizePt) > width) {
        wrapped.push_back({current, line.sizePt});
        current = word;
      } else {
        current = longer;
      }
      start = end + 1;
    }
    wrapped.push_back({current, line.sizePt});
  }
  return wrapped;
}

std::vector<TextLine> TitleLines(const ParabolaData& data, const GoreRequest& request,
                                 const GoreSegment& segment) {
  std::vector<TextLine> lines = {
      {"Parabolspiegel-Segment, Maßstab 1:1", kTitleSize},
      {"Durchmesser " + FormatDecimals(data.Diameter, 2) + " m, Brennweite " +
           FormatDecimals(data.FocalLength, 3) + " m (f/D " +
           FormatDecimals(data.FocalLength / data.Diameter, 3) + "), " +
           std::to_string(request.count) + " Segmente",
       kLineSize},
      {"vom Scheitel zum Rand " + CmText(segment.rim) + " lang, am Rand " +
           CmText(2 * segment.rimHalfWidth) + " breit",
       kLineSize},
      {"Marken alle 5 cm längs der Mitte: Abstand vom Scheitel: Breite.", kGoreNoteSize},
  };
  if (request.holeDiameterMm > 0)
    lines.push_back({"Mittelloch " + FormatShortest(request.holeDiameterMm) +
                         " mm: die Spitze bis " + CmText(segment.tip) +
                         " vom Scheitel abgeschnitten.",
                     kGoreNoteSize});
  const double wavelengthCm = WavelengthCm(data.Frequency);
  lines.push_back(
      {"Der flache Rand steht " + FormatDecimals(10 * GoreEdgeErrorCm(data, request.count), 1) +
           " mm neben der Fläche (λ/16: " + FormatDecimals(10 * wavelengthCm / 16, 1) + " mm, ab " +
           std::to_string(RecommendedGoreCount(data)) + " Segmenten darunter).",
       kGoreNoteSize});
  lines.push_back({std::to_string(request.count) +
                       " Stück schneiden, mit der Mittellinie auf die Rippen legen.",
                   kGoreNoteSize});
  return lines;
}

}  // namespace

std::string CmText(double value) {
  return FormatDecimals(value, 2) + " cm";
}

std::vector<TitleBlockLines> TitleWrappings(const ParabolaData& data, const GoreRequest& request,
                                            const GoreSegment& segment) {
  std::vector<TextLine> withMap = TitleLines(data, request, segment);
  withMap.push_back({"Seitenplan: die Seiten an den Passkreuzen überlappend legen", kGoreNoteSize});
  std::vector<TitleBlockLines> titles;
  for (const double width : kTitleWidths)
    titles.push_back({Wrapped(TitleLines(data, request, segment), width), Wrapped(withMap, width)});
  return titles;
}

TitleBlockSize SizeOfTitleBlock(const TitleBlockLines& title, bool map, int rows, int columns,
                                double aspect) {
  const std::vector<TextLine>& lines = map ? title.withMap : title.plain;
  TitleBlockSize size{LinesWidth(lines), LinesHeight(lines) + 0.15, 0, 0, 0};
  size.textHeight = size.height;
  if (map) {
    size.cell = std::min(
        {kMostMapCell, std::max(size.width, 6.0) / columns, kMostMapHeight / (rows * aspect)});
    size.cellHeight = size.cell * aspect;
    size.width = std::max(size.width, columns * size.cell);
    size.height += rows * size.cellHeight;
  }
  return size;
}

}  // namespace antcalc
