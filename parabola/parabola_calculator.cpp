// The calculator's entry and its calculation passes, which nest: a further
// calculation started from the gain screen or the closing box runs inside
// the pass that offered it.
#include "parabola/parabola_calculator.h"

#include "parabola/parabola_compute.h"
#include "parabola/parabola_diagram.h"
#include "parabola/parabola_pass.h"
#include "platform/console.h"
#include "shell/screen_kit.h"

namespace antcalc {

namespace {

// The code location named by the fault for too many open passes.
constexpr unsigned kPassSegment = 0x0A2C;
constexpr unsigned kPassOffset = 0x0312;

int openPasses = 0;

// Counts a pass as open for as long as it runs, however it is left.
struct OpenPass {
  OpenPass() {
    if (openPasses == kMaxOpenPasses) RaiseFault(kFaultStackExhausted, kPassSegment, kPassOffset);
    ++openPasses;
  }
  ~OpenPass() { --openPasses; }
  OpenPass(const OpenPass&) = delete;
  OpenPass& operator=(const OpenPass&) = delete;
};

void DrawPassScreen() {
  SetWindow(1, 1, 80, 25);
  ClearWindow();
  DrawFrame(1, 1, 79, 25);
  MoveCursor(15, 2);
  WriteText("Berechnung der Werte eines Parabol-Reflektors");
  MoveCursor(15, 3);
  WriteText("=============================================");
}

}  // namespace

void RunParabolaPass(ParabolaData& data) {
  OpenPass open;
  DrawPassScreen();
  ReadParabolaInputs(data);
  ComputeParabola(data);
  if (AskOutputChoice() == 'D') {
    PrintParabolaReport(data);
  } else {
    ShowDepthTable(data);
  }
  // A nested pass may have left the box interior of its closing box in force.
  SetWindow(1, 1, 80, 25);
  data.Answer = AskYesNo("      Grafische Darstellung (J/N)?        ", 19, 25);
  if (data.Answer == 'J') DrawParabolaDiagram();
  // Any key but J or N builds the closing screen anew.
  do {
    data.Answer = ConfirmBox("  Noch eine Berechnung (J/N)?  ", 5, OuterFrame::With);
  } while (data.Answer != 'J' && data.Answer != 'N');
  // A further pass is this pass's last step: when it is over, so is this one.
  if (data.Answer == 'J') RunParabolaPass(data);
}

void RunParabolaCalculator() {
  ParabolaData data;
  DrawParabolaDiagram();
  RunParabolaPass(data);
}

}  // namespace antcalc
