#include "cli/yagi_curves_csv.h"

#include "text/number_text.h"

namespace antcalc {

std::string SweepCsv(const YagiCurves& curves) {
  std::string csv = "frequency_mhz,gain_dbi,front_to_back_db,front_to_rear_db,r_ohm,x_ohm,swr\n";
  for (const SweepPoint& p : curves.sweep)
    csv += FormatDecimals(p.frequencyMhz, 4) + "," + FormatDecimals(p.gainDbi, 2) + "," +
           FormatDecimals(p.frontToBackDb, 2) + "," + FormatDecimals(p.frontToRearDb, 2) + "," +
           FormatDecimals(p.resistance, 2) + "," + FormatDecimals(p.reactance, 2) + "," +
           FormatDecimals(p.swr, 3) + "\n";
  return csv;
}

std::string PatternCsv(const YagiCurves& curves) {
  std::string csv = "angle_deg,e_plane_dbi,h_plane_dbi\n";
  for (const PatternPoint& p : curves.pattern)
    csv += FormatShortest(p.angleDeg) + "," + FormatDecimals(p.ePlaneDbi, 2) + "," +
           FormatDecimals(p.hPlaneDbi, 2) + "\n";
  return csv;
}

}  // namespace antcalc
