#include "parabola/parabola_pass.h"

#include "console/console.h"
#include "console/program_end.h"
#include "parabola/parabola_compute.h"
#include "parabola/parabola_diagram.h"
#include "parabola/parabola_input_screen.h"
#include "parabola/parabola_report.h"
#include "parabola/parabola_result_screen.h"
#include "screens/questions.h"
#include "screens/screen_layout.h"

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
  UseWholeScreen();
  ClearWindow();
  DrawScreenFrame();
  WriteAt(15, 2, "Berechnung der Werte eines Parabol-Reflektors");
  WriteAt(15, 3, "=============================================");
}

}  // namespace

void RunParabolaPass(ParabolaData& data) {
  OpenPass open;
  DrawPassScreen();
  ReadParabolaInputs(data);
  ComputeParabola(data);
  if (AskOutputChoice() == 'D') {
    PrintParabolaReport(data);
  } else if (ShowDepthTable(data)) {
    RunParabolaPass(data);  // the further calculation asked for on the gain screen
  }
  // A nested pass may have left the box interior of its closing box in force.
  UseWholeScreen();
  data.Answer = AskYesNo("      Grafische Darstellung (J/N)?        ", 19, 25);
  if (data.Answer == 'J') DrawParabolaDiagram();
  // Any key but J or N builds the closing screen anew.
  do {
    data.Answer = ConfirmBox("  Noch eine Berechnung (J/N)?  ", 5, OuterFrame::With);
  } while (data.Answer != 'J' && data.Answer != 'N');
  // A further pass is this pass's last step: when it is over, so is this one.
  if (data.Answer == 'J') RunParabolaPass(data);
}

}  // namespace antcalc
