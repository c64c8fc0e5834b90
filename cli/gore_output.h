// The dish's flat segments on standard output: a short German table after
// the dialogue's lines, or the object "gores" of the JSON. CSV carries no
// segments: its one table is the depths'.
#pragma once

#include "cli/json_writer.h"
#include "parabola/parabola_data.h"
#include "print/gore_segment.h"

namespace antcalc {

// The lines after the dialogue's text: count, recommendation, the edge's
// error, the centre hole, and the rows two to a line.
void PrintGoreText(const ParabolaData& data, const GoreRequest& request);

// The member "gores" of the JSON's top object.
void WriteGoreJson(JsonWriter& json, const ParabolaData& data, const GoreRequest& request);

}  // namespace antcalc
