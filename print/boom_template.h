// The full-scale drilling template of a Yagi's boom: the boom at 1:1 from
// its rear end to its front end, both ends marked, a cross at the centre of
// every hole with the element's name and its place in mm; as a PDF of
// strips laid side by side down A4 or letter pages, each repeating the end
// of the one before with alignment marks, a page map on the first page, and
// on every page its number, the note to print at 100 % and a horizontal and
// a vertical 10 cm check bar; or as one SVG page with the same notes and
// bars.
#pragma once

#include <optional>
#include <string>

#include "print/boom_layout.h"
#include "yagi/yagi_cut_list.h"
#include "yagi/yagi_data.h"

namespace antcalc {

// The template's file as bytes, drawn as laid out (LayOutBoomTemplate): a
// PDF on the layout's paper, or one SVG page where it has none; the same for
// the same boom on every run and under every locale; nothing where cairo is
// missing or fails, or where the layout is too large.
std::optional<std::string> DrawBoomTemplate(const YagiData& data, const CutList& list,
                                            double elementDiameterMm, const BoomLayout& layout);

}  // namespace antcalc
