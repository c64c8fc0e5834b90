// How many values the differential tests of the number text try: a million
// in every test run (a tenth under the sanitizers); ANTCALC_REFERENCE_VALUES
// asks for more.
#pragma once

#include <cstdlib>

namespace antcalc {

inline int ReferenceValueCount() {
  if (const char* asked = std::getenv("ANTCALC_REFERENCE_VALUES")) return std::atoi(asked);
#if defined(__SANITIZE_ADDRESS__)
  return 100'000;
#else
  return 1'000'000;
#endif
}

}  // namespace antcalc
