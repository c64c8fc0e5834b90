// What a builder cuts and drills: each element's length to half a
// millimetre and its place on the boom, measured from the boom's rear end,
// and the hole that takes it through the boom. Pure arithmetic on the
// design, open to lengths found elsewhere (tuned with NEC-2, corrected for
// the boom) so that the same list serves them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "yagi/yagi_data.h"

namespace antcalc {

// How the elements are held on the boom, where the caller knows it.
enum class ElementMount {
  Unknown,      // not given: the hole is the tube's diameter
  ThroughBoom,  // through a hole in the boom, with half a millimetre of play
  AboveBoom,    // insulated above the boom: no hole for the tube (0), a holder's
};

struct CutListInput {
  double elementDiameterMm = 0;  // the tube; > 0
  double overhangMm = 30;        // boom beyond the reflector and the last director
  ElementMount mount = ElementMount::Unknown;
  // Per element in the list's order (R, S, D1, …): a length to cut instead
  // of the design's (a tuned one); missing or empty entries keep the design.
  std::vector<std::optional<double>> lengthMm;
  // Per element, added to the length (a boom correction); missing entries 0.
  std::vector<double> correctionMm;
  // Through the boom: the split radiator, and with an insulated mount every
  // element, passes in an insulating sleeve, whose hole is wider.
  bool sleevedRadiator = false, sleevedElements = false;
};

// An insulating sleeve's wall around a tube through the boom; the sleeve
// takes the play.
inline constexpr double kSleeveWallMm = 1.5;
// The hole for a tube through the boom: the tube + 0.5 mm of play, or the
// tube in its sleeve, rounded up to 0.1 mm.
double ThroughBoomHoleMm(double tubeMm, bool sleeved);
// A hole through a round boom leaves wall above and below it: at most two
// thirds of the boom's diameter, a sixth of it on either side.
inline constexpr double kLargestHoleOfBoom = 2.0 / 3;

struct CutElement {
  std::string name;       // R, S, D1 … D13
  double designLengthMm;  // the design's, unrounded
  double cutLengthMm;     // what is cut: to 0.5 mm
  double positionMm;      // from the boom's rear end, to 0.5 mm
  double holeMm;          // for a mount through the boom, to 0.1 mm
};

struct CutList {
  double overhangMm;
  double boomLengthMm;  // overhang + the design's boom length + overhang, to 0.5 mm
  ElementMount mount;
  std::vector<CutElement> elements;                       // from the reflector forwards
  bool sleevedRadiator = false, sleevedElements = false;  // as in the input
};

// The cut list of a computed design.
CutList MakeCutList(const YagiData& data, const CutListInput& input);

// A length as a builder measures it: to the nearest half millimetre, half
// way rounded up.
double ToHalfMillimetre(double mm);

}  // namespace antcalc
