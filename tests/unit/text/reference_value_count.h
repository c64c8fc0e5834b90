// How many values the differential tests of the number text try: a modest
// count in every test run, enough for each kind of value they draw;
// ANTCALC_REFERENCE_VALUES asks for more, as make fuzz does with a million.
#pragma once

#include <cstdlib>

namespace antcalc {

inline int ReferenceValueCount() {
  if (const char* asked = std::getenv("ANTCALC_REFERENCE_VALUES")) return std::atoi(asked);
  return 20'000;
}

}  // namespace antcalc
