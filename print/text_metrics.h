// The room texts take on a template, worked out before cairo is loaded: a
// width from above, so that a text placed by it is never cut, and blocks of
// lines set one below the other. Sizes in pt, places and widths in cm.
#pragma once

#include <string>
#include <vector>

namespace antcalc {

// A line of text, its baseline starting at (x, y).
struct TemplateText {
  double x, y;
  double sizePt;
  std::string text;
};

// The width in cm of a text in DejaVu Sans of `sizePt`, from above.
double TextWidth(const std::string& text, double sizePt);

// An em of a text of `sizePt`, in cm.
double EmCm(double sizePt);

// A line of a block of text, and the room a block takes: a line 1.25 em
// high, its baseline 0.95 em below its top.
struct TextLine {
  std::string text;
  double sizePt;
};
double LinesHeight(const std::vector<TextLine>& lines);
double LinesWidth(const std::vector<TextLine>& lines);

// The lines set left-aligned in a box whose top left corner is (x, y).
void SetLines(const std::vector<TextLine>& lines, double x, double y,
              std::vector<TemplateText>& texts);

}  // namespace antcalc
