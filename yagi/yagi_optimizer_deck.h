// The NEC-2 deck the optimiser runs: the Yagi's wires as placed (any
// lengths, any spacings), each element cut into at most a given number of
// segments, a sweep of frequencies, and either the two directions along the
// boom or a grid over the whole pattern for the worst rear lobe.
#pragma once

#include <string>

#include "yagi/yagi_data.h"
#include "yagi/yagi_dk7zb_feed.h"

namespace antcalc {

// The segmentation the search runs at (a third of the solve's time) and
// the one its result is polished and checked at.
inline constexpr int kSearchSegments = 11;
inline constexpr int kFullSegments = 21;

// What the deck asks for at each frequency.
enum class DeckDirections {
  AlongBoom,  // forwards and backwards in the elements' plane
  // theta and phi 0–180° every 15° (the Yagi is symmetric across its
  // elements' plane): the rear half with it. Every 30° of phi, a third
  // faster, let a 15-element's worst rear lobe slip by 1.4 dB.
  RearGrid,
};

// The wires and the feed of the design's deck (YagiNecDeck): each element
// a straight wire across the boom (along y) at its place (along x,
// reflector at 0), as many segments as `mostSegments` or, for thick
// elements, as keep each segment 8 radii long, and where even that fails
// the extended thin-wire kernel (EK) with segments 2 radii long; always
// odd, the radiator fed at its middle segment. `steps` frequencies from
// `lowMhz` in steps of `stepMhz`.
std::string OptimizerNecDeck(const YagiData& antenna, double diameterMm, int mostSegments,
                             double lowMhz, double stepMhz, int steps, DeckDirections directions);

// The same antenna fed through DK7ZB's quarter-wave transformer
// (Dk7zbNecDeck): the source on a dummy wire, the line to the radiator, so
// that nec2c's feed impedance is the one the 50-ohm cable sees; a comment
// names the coax and its length to cut.
std::string OptimizerDk7zbNecDeck(const YagiData& antenna, double diameterMm, const Dk7zbFeed& feed,
                                  int mostSegments, double lowMhz, double stepMhz, int steps,
                                  DeckDirections directions);

// The wavelength (cm) at the antenna's frequency.
double WavelengthCmOf(const YagiData& antenna);

}  // namespace antcalc
