// The NEC-2 curves of a Yagi as the two CSV files of --sweep-csv and
// --pattern-csv, numbers with a decimal point in every locale.
#pragma once

#include <string>

#include "yagi/yagi_curves.h"

namespace antcalc {

// "frequency_mhz,gain_dbi,front_to_back_db,front_to_rear_db,r_ohm,x_ohm,swr",
// then a line for each point of the sweep.
std::string SweepCsv(const YagiCurves& curves);

// "angle_deg,e_plane_dbi,h_plane_dbi", then a line for each direction of
// the two cuts.
std::string PatternCsv(const YagiCurves& curves);

}  // namespace antcalc
