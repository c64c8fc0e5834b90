// The dish the command line computes: the ranges within which its models
// (aperture gain, the cos^n feed, Ruze's surface loss, the depth table in
// tenths of a millimetre) mean something. Beyond them a value is refused
// before any work, with one line; where a model is only rough, one line of
// "Hinweis" on standard error. The dialogue keeps its own checks.
#pragma once

#include <string>

#include "app/command_options.h"

namespace antcalc {

// A diameter at least this many wavelengths across focuses at all; below
// the rough limit the aperture formulas are only rough.
inline constexpr double kLeastDishWavelengths = 2, kRoughDishWavelengths = 4;
// f/D from a deep bowl whose rim lies 136 degrees off the axis to a plate
// whose focus lies three diameters away.
inline constexpr double kLeastFocalRatio = 0.1, kMostFocalRatio = 3;
// Below this f/D the focus lies inside the dish and no cos^n feed reaches
// the rim; above the rough limit the best feed lies beyond the feed search.
inline constexpr double kDeepFocalRatio = 0.25, kFlatFocalRatio = 1.3;
// The depth table's tenth of a millimetre stays below half of lambda / 16.
inline constexpr double kHighestDishMhz = 100000;

// False, with the line, where the diameter (m), focal length (m) and
// frequency (MHz) lie beyond the models; `typed` are the values as typed.
bool CheckDishRanges(double diameter, double focal, double frequency,
                     const std::vector<std::string>& typed);
// The same for the feed's and the surface's options.
bool CheckDishFeedRanges(const CommandOptions& options, double diameter, double frequency);
// The lines of "Hinweis" for what the models treat only roughly.
void WarnDishRanges(const CommandOptions& options, double diameter, double focal, double frequency);

}  // namespace antcalc
