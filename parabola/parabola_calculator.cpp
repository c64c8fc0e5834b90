// The calculator's entry: the explanatory drawing, then the first pass on the
// calculator's record.
#include "parabola/parabola_calculator.h"

#include "parabola/parabola_data.h"
#include "parabola/parabola_diagram.h"
#include "parabola/parabola_pass.h"

namespace antcalc {

void RunParabolaCalculator() {
  ParabolaData data;
  DrawParabolaDiagram();
  RunParabolaPass(data);
}

}  // namespace antcalc
