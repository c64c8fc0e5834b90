#include "yagi/yagi_curves.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "nec/nec_cards.h"
#include "text/number_text.h"
#include "yagi/yagi_nec.h"

namespace antcalc {

namespace {

bool IsCard(std::string_view line, std::string_view name) {
  return line.size() >= 2 &&
         (line.size() == 2 || line[2] == ' ' || line[2] == '\t' || line[2] == '\r' ||
          line[2] == ',') &&
         line.substr(0, 2) == name;
}

}  // namespace

namespace {

// `deck`'s geometry and excitation: its run and print cards dropped.
std::string GeometryOf(const std::string& deck) {
  std::string kept;
  for (std::size_t start = 0; start < deck.size();) {
    std::size_t end = deck.find('\n', start);
    if (end == std::string::npos) end = deck.size();
    const std::string_view line(deck.data() + start, end - start);
    start = end + 1;
    bool dropped = false;
    for (const char* card : {"FR", "RP", "XQ", "EN", "PT"}) dropped = dropped || IsCard(line, card);
    if (!dropped && !line.empty()) kept.append(line).append("\n");
  }
  return kept;
}

// The two cuts at `mhz`: a frequency card of its own, so that nec2c runs
// both pattern cards for it.
std::string CutsAt(double mhz) {
  const std::string points = std::to_string(kPatternPoints);
  const std::string degrees = std::to_string(kPatternStepDeg);
  return "FR 0 1 0 0 " + CardNumber(mhz) + " 0\n" + "RP 0 1 " + points + " 1000 90 0 0 " + degrees +
         "\n" + "RP 0 " + points + " 1 1000 90 0 -" + degrees + " 0\n";
}

}  // namespace

std::string YagiCurvesDeck(const std::string& deck, double centreMhz) {
  std::string curves = GeometryOf(deck) + "PT -1 0 0 0\n";
  const double low = centreMhz * (1 - kCurvesSweepSpan / 2);
  const double step = centreMhz * kCurvesSweepSpan / (kCurvesSweepSteps - 1);
  for (int i = 0; i < kCurvesSweepSteps; ++i)
    curves += CutsAt(i == kCurvesSweepSteps / 2 ? centreMhz : low + i * step);
  return curves + "EN\n";
}

std::string YagiCutsDeck(const std::string& deck, double centreMhz) {
  return GeometryOf(deck) + "PT -1 0 0 0\n" + CutsAt(centreMhz) + "EN\n";
}

std::vector<NecFrequencyResult> ReadNecResults(const std::string& output, std::string_view deck) {
  std::vector<NecFrequencyResult> results;
  double frequency = NAN;  // none printed yet
  enum class Section { None, Input, Pattern } section = Section::None;
  for (std::size_t start = 0; start < output.size();) {
    std::size_t end = output.find('\n', start);
    if (end == std::string::npos) end = output.size();
    const std::string_view line(output.data() + start, end - start);
    start = end + 1;
    if (line.find("FREQUENCY :") != std::string_view::npos ||
        line.find("FREQUENCY=") != std::string_view::npos) {
      frequency = ReadNecFrequency(line);
      section = Section::None;
      continue;
    }
    if (line.find("ANTENNA INPUT PARAMETERS") != std::string_view::npos) {
      results.push_back({frequency, NAN, NAN, false, {}});
      section = Section::Input;
      continue;
    }
    if (line.find("RADIATION PATTERNS") != std::string_view::npos) {
      section = results.empty() ? Section::None : Section::Pattern;
      continue;
    }
    if (section == Section::Input && line.find_first_not_of(" \t\r") == std::string_view::npos) {
      // The table ends at its first blank line: the feed line is missing,
      // and the currents below are no impedance.
      section = Section::None;
    } else if (section == Section::Input) {
      // TAG SEG V(re im) I(re im) Z(re im) ...
      double tag = 0, segment = 0, v[2], c[2], z[2];
      if (ReadNecNumbers(line, {&tag, &segment, &v[0], &v[1], &c[0], &c[1], &z[0], &z[1]}, 2)) {
        results.back().resistance = z[0];
        results.back().reactance = z[1];
        results.back().impedanceRead = true;
        section = Section::None;
      }
    } else if (section == Section::Pattern) {
      // THETA PHI VERTICAL HORIZONTAL TOTAL (dB) ...
      double theta = 0, phi = 0, vertical = 0, horizontal = 0, total = 0;
      if (ReadNecNumbers(line, {&theta, &phi, &vertical, &horizontal, &total}, 0))
        results.back().directions.push_back({theta, phi, total});
    }
  }
  const std::vector<double> frequencies = DeckFrequencies(deck);
  // A printed frequency that is not a number stays, so that the curves
  // refuse it.
  if (frequencies.size() == results.size())
    for (std::size_t i = 0; i < results.size(); ++i)
      if (std::isfinite(results[i].frequencyMhz)) results[i].frequencyMhz = frequencies[i];
  return results;
}

namespace {

// The two cuts of one frequency as a pattern; none where a direction is
// missing.
std::vector<PatternPoint> PatternOf(const NecFrequencyResult& r) {
  std::vector<PatternPoint> pattern;
  if (r.directions.size() != 2 * static_cast<std::size_t>(kPatternPoints)) return pattern;
  for (int i = 0; i < kPatternPoints; ++i) {
    const double e = r.directions[static_cast<std::size_t>(i)].totalGainDbi;
    const double h = r.directions[static_cast<std::size_t>(kPatternPoints + i)].totalGainDbi;
    pattern.push_back({static_cast<double>(i * kPatternStepDeg), e, h});
  }
  return pattern;
}

}  // namespace

CurvesReading ReadCurves(const std::vector<NecFrequencyResult>& results) {
  CurvesReading reading;
  const auto fault = [&](NecOutputFault found) {
    reading.fault = found;
    return reading;
  };
  if (results.size() != static_cast<std::size_t>(kCurvesSweepSteps))
    return fault(NecOutputFault::Incomplete);
  // Every figure first: a value that is not a number is named as such
  // wherever it stands.
  for (const NecFrequencyResult& r : results) {
    if (!r.impedanceRead) return fault(NecOutputFault::Incomplete);
    const NecOutputFault feed = NecFeedFault(r.frequencyMhz, r.resistance, r.reactance);
    if (feed != NecOutputFault::None) return fault(feed);
    for (const NecDirection& d : r.directions)
      if (const NecOutputFault gain = NecGainFault(d.thetaDeg, d.phiDeg, d.totalGainDbi);
          gain != NecOutputFault::None)
        return fault(gain);
  }
  YagiCurves curves;
  for (const NecFrequencyResult& r : results) {
    if (PatternOf(r).empty()) return fault(NecOutputFault::Incomplete);
    NecDirectionGains gains;
    for (const NecDirection& d : r.directions)
      AddNecDirection(gains, d.thetaDeg, d.phiDeg, d.totalGainDbi);
    const double forward = gains.forwardDbi;
    curves.sweep.push_back({r.frequencyMhz, forward, forward - gains.backwardDbi, r.resistance,
                            r.reactance, StandingWaveRatio(r.resistance, r.reactance),
                            forward - std::max(gains.backwardDbi, gains.rearDbi)});
  }
  const NecFrequencyResult& centre = results[kCurvesSweepSteps / 2];
  curves.centreMhz = centre.frequencyMhz;
  curves.pattern = PatternOf(centre);
  reading.curves = std::move(curves);
  return reading;
}

std::optional<YagiCurves> CurvesFromResults(const std::vector<NecFrequencyResult>& results) {
  return ReadCurves(results).curves;
}

BeamWidth HalfPowerBeamWidth(const std::vector<PatternPoint>& pattern, bool ePlane) {
  if (pattern.size() < 3) return {};
  const auto gain = [&](std::size_t i) {
    return ePlane ? pattern[i].ePlaneDbi : pattern[i].hPlaneDbi;
  };
  const double limit = gain(0) - 3;
  const std::size_t last = pattern.size() - 1;  // 360°, the same direction as 0°
  // The angle where the lobe falls below the limit, walking away from 0° by
  // `next`; -1 where it never does.
  const auto edge = [&](auto next) -> double {
    std::size_t at = 0;
    for (int steps = 0; steps < static_cast<int>(last) / 2; ++steps) {
      const std::size_t to = next(at);
      if (gain(to) < limit) {
        const double share = (gain(at) - limit) / (gain(at) - gain(to));
        return (steps + share) * kPatternStepDeg;
      }
      at = to;
    }
    return -1;
  };
  const double up = edge([](std::size_t i) { return i + 1; });
  const double down = edge([&](std::size_t i) { return i == 0 ? last - 1 : i - 1; });
  if (up < 0 || down < 0) return {};
  return {true, -down, up, up + down};
}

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
