// The targets an optimised Yagi is held to, checked at full segmentation
// over the band: SWR at most 1.2 at 50 ohms, F/B 22 dB at F and 18 dB over
// the band, the worst rear lobe 20 dB under the forward gain at F, the gain
// at F on the DL6WU curve (from 1.2 wavelengths of boom; 0.3 dB under it
// below), flat within 0.5 dB.
#pragma once

#include <string>
#include <vector>

#include "nec/nec_output.h"
#include "yagi/yagi_optimizer_data.h"

namespace antcalc {

// DL6WU's gain of the best Yagis for a boom of `boomWavelengths`:
// G = 11.43 + 7.773 log10(L / lambda) dBi.
double Dl6wuGainDbi(double boomWavelengths);

// The figures of points over the band and the point at F with both planes.
OptimizedFigures FiguresOf(const std::vector<NecPoint>& band, const NecPoint& atCentre);

std::vector<TargetCheck> CheckTargets(const OptimizedFigures& figures, double boomWavelengths);

// Nothing where every target is met; else the target that limits the
// design most (the one missed by most allowances) and what would meet it;
// DK7ZB's feed is named only where the antenna is not fed so already.
DesignLimit LimitingTarget(const std::vector<TargetCheck>& targets, double boomWavelengths,
                           bool dk7zbFed = false);

// The limits themselves, which the search aims beyond.
inline constexpr double kMostBandSwr = 1.2;
inline constexpr double kLeastCentreFrontToBack = 22, kLeastBandFrontToBack = 18;
inline constexpr double kLeastFrontToRear = 20, kMostGainSpread = 0.5;
inline constexpr double kCurveFromWavelengths = 1.2, kShortBoomAllowance = 0.3;

}  // namespace antcalc
