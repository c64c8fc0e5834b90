// The lines of text on a dish segment's template: the title block's lines,
// wrapped to fit beside a narrow tip, and how much room they take with and
// without the page map below them. Sizes are cm on the sheet.
#pragma once

#include <string>
#include <vector>

#include "parabola/parabola_data.h"
#include "print/gore_segment.h"
#include "print/text_metrics.h"

namespace antcalc {

// Texts, in pt.
inline constexpr double kGoreNoteSize = 8, kGoreFigureSize = 7;

// A value in cm with two decimals and its unit.
std::string CmText(double value);

// The title block's lines with and without the line on the page map.
struct TitleBlockLines {
  std::vector<TextLine> plain, withMap;
};

// The title block's lines as they stand, then wrapped narrower and
// narrower, for a block that fits beside the tip; `request` gives the
// segments' count and the centre hole, `segment` their measures.
std::vector<TitleBlockLines> TitleWrappings(const ParabolaData& data, const GoreRequest& request,
                                            const GoreSegment& segment);

// The title block's room: its text and, with the page map, a map of
// rows x columns cells of the pages' aspect (height / width) below it.
struct TitleBlockSize {
  double width, height, textHeight, cell, cellHeight;
};

TitleBlockSize SizeOfTitleBlock(const TitleBlockLines& title, bool map, int rows, int columns,
                                double aspect);

}  // namespace antcalc
