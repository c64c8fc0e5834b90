// Which antenna a block of figures is for: the design by the construction
// rules, the one --tune tuned with nec2c and matched to 50 ohms, or the one
// --optimize found with every length and place free. Each
// output says which, so that the two are never taken for one another.
#pragma once

namespace antcalc {

enum class YagiAntenna { Design, Tuned, Optimized };

}  // namespace antcalc
