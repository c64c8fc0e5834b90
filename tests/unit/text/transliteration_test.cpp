#include "text/transliteration.h"

#include <gtest/gtest.h>

namespace antcalc {
namespace {

// A line of the Yagi table keeps its width in both: Latin-1 has "ü" as one
// byte, ASCII has to spell it out; what Latin-1 lacks is spelled in both.
TEST(Transliteration, LatinKeepsItsOwnLettersAndSpellsTheRest) {
  struct Case {
    const char* utf8;
    const char* latin;
    const char* ascii;
  } cases[] = {
      {"Yagi für 145 MHz", "Yagi f\xfcr 145 MHz", "Yagi fuer 145 MHz"},
      {"Größe ±0.5°, 3 × 4",
       "Gr\xf6\xdf"
       "e \xb1"
       "0.5\xb0, 3 \xd7 4",
       "Groesse +/-0.5 Grad, 3 x 4"},
      // The signs of the Yagi's report and the plot sheet.
      {"SWR ≤ 1.5, R ≥ 50 Ω, 30°", "SWR <= 1.5, R >= 50 Ohm, 30\xb0",
       "SWR <= 1.5, R >= 50 Ohm, 30 Grad"},
      {"„…“ λ/20", "\"...\" lambda/20", "\"...\" lambda/20"},
      // ½ and € are not the same byte in ISO-8859-1 and -15.
      {"½ €", "? ?", "? ?"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TransliterateToLatin(c.utf8), c.latin) << c.utf8;
    EXPECT_EQ(TransliterateToAscii(c.utf8), c.ascii) << c.utf8;
  }
}

}  // namespace
}  // namespace antcalc
