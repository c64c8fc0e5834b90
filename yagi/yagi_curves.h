// The curves of a Yagi from NEC-2: forward gain, front-to-back ratio and
// feed-point impedance over a sweep of ±3 % around the design frequency,
// and at that frequency the pattern in the plane of the elements (E-plane)
// and in the plane across them that holds the boom (H-plane). Everything
// here works on deck and output texts, so that any deck with the geometry
// and the feed of a Yagi (the design's, a tuned one) can be drawn.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "nec/nec_output.h"

namespace antcalc {

// The frequencies of the sweep, from -3 % to +3 % in steps of 0.2 %; the
// centre is the middle one.
inline constexpr int kCurvesSweepSteps = 31;
inline constexpr double kCurvesSweepSpan = 0.06;
// The pattern cuts' step, and so their points: 0° to 360° in both planes.
inline constexpr int kPatternStepDeg = 2;
inline constexpr int kPatternPoints = 360 / kPatternStepDeg + 1;

// `deck` with its frequency, pattern and print cards replaced: every FR,
// RP, XQ, EN and PT card is dropped wherever it stands, every other card
// (the geometry, the excitation, loads) stays in its place, then currents
// are left unprinted (PT -1), and each frequency of the sweep asks for the
// two cuts: E-plane theta 90, phi 0..360; H-plane phi 0, theta 90 down to
// -270 (the angle from +x towards +z). The worst lobe of the rear half,
// for the front-to-rear ratio, is looked for in both at every frequency.
std::string YagiCurvesDeck(const std::string& deck, double centreMhz);

// The same geometry with the two cuts at `centreMhz` alone.
std::string YagiCutsDeck(const std::string& deck, double centreMhz);

// The same geometry at `centreMhz` with the whole sphere's pattern, theta
// 0° to 180° and phi 0° to 355° in steps of kFullSphereStepDeg, for the
// antenna temperature and G/T (nec/antenna_temperature).
std::string YagiFullSphereDeck(const std::string& deck, double centreMhz);

struct SweepPoint {
  double frequencyMhz = 0, gainDbi = 0, frontToBackDb = 0;
  double resistance = 0, reactance = 0, swr = 0;
  double frontToRearDb = 0;  // over the rear halves of both cuts
};

struct PatternPoint {
  double angleDeg = 0, ePlaneDbi = 0, hPlaneDbi = 0;
};

struct YagiCurves {
  double centreMhz = 0;
  std::vector<SweepPoint> sweep;      // kCurvesSweepSteps points
  std::vector<PatternPoint> pattern;  // kPatternPoints points, 0° forwards
};

// The curves out of the results of a YagiCurvesDeck by the rule of
// nec/nec_output.h: none, and the fault, where the results have one or
// where a frequency of the sweep or a direction of its cuts is missing.
struct CurvesReading {
  std::optional<YagiCurves> curves;
  NecOutputFault fault = NecOutputFault::None;
};
CurvesReading ReadCurves(const NecResults& results);
// The same, the curves alone.
std::optional<YagiCurves> CurvesFromResults(const NecResults& results);

// The lobe around 0° (forwards) down to 3 dB below its gain there,
// interpolated between the points: the edges' angles on either side (the
// one towards negative angles as a negative number) and the width between
// them; not found where the gain never falls so far within ±180°.
struct BeamWidth {
  bool found = false;
  double lowDeg = 0, highDeg = 0, widthDeg = 0;
};
BeamWidth HalfPowerBeamWidth(const std::vector<PatternPoint>& pattern, bool ePlane);

}  // namespace antcalc
