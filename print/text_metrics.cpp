#include "print/text_metrics.h"

#include <algorithm>

#include "print/page_frame.h"

namespace antcalc {

double EmCm(double sizePt) {
  return sizePt / kPointsPerCm;
}

// Digits and narrow marks near their advance, every other character as a
// wide one.
double TextWidth(const std::string& text, double sizePt) {
  double em = 0;
  for (const char byte : text) {
    const auto c = static_cast<unsigned char>(byte);
    if ((c & 0xC0) == 0x80) continue;  // a UTF-8 continuation byte
    if (c == ' ' || c == '.' || c == ',' || c == ':' || c == 'i' || c == 'l' || c == '/' ||
        c == '(' || c == ')')
      em += 0.42;
    else if (c == 'm' || c == 'M' || c == 'W' || c == 'w')
      em += 1.0;
    else if (c >= 'A' && c <= 'Z')
      em += 0.78;
    else
      em += 0.65;
  }
  return em * EmCm(sizePt);
}

double LinesHeight(const std::vector<TextLine>& lines) {
  double height = 0;
  for (const TextLine& line : lines) height += 1.25 * EmCm(line.sizePt);
  return height;
}

double LinesWidth(const std::vector<TextLine>& lines) {
  double width = 0;
  for (const TextLine& line : lines) width = std::max(width, TextWidth(line.text, line.sizePt));
  return width;
}

void SetLines(const std::vector<TextLine>& lines, double x, double y,
              std::vector<TemplateText>& texts) {
  for (const TextLine& line : lines) {
    texts.push_back({x, y + 0.95 * EmCm(line.sizePt), line.sizePt, line.text});
    y += 1.25 * EmCm(line.sizePt);
  }
}

}  // namespace antcalc
