// The cut list on standard output: a table in German for the workshop, or
// its figures as CSV or as a JSON member, with a decimal point always.
#pragma once

#include <string>

#include "cli/json_writer.h"
#include "cli/yagi_antenna.h"
#include "yagi/yagi_cut_list.h"

namespace antcalc {

// The heading names the antenna whose lengths the list holds.
void PrintCutListText(const CutList& list, double elementDiameterMm, YagiAntenna antenna);
void PrintCutListCsv(const CutList& list);
// The member "cut_list" of the JSON's top object.
void WriteCutListJson(JsonWriter& json, const CutList& list, double elementDiameterMm,
                      YagiAntenna antenna);

}  // namespace antcalc
