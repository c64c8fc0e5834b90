// The signals of a fault in the program itself (a bad address, an abort, a
// forbidden system call, a trap). They cannot wait for the event loop: their
// handler gives the terminal back at once, with async-signal-safe calls
// only, and then lets the signal do what it would have done (dump core, or
// report through a sanitizer).
#pragma once

namespace antcalc {

// From now on a crash first calls `giveBack` (async-signal-safe), then
// raises the signal again with the action it had before.
void CatchCrashSignals(void (*giveBack)());

// The actions the crash signals had before, back on them.
void ReleaseCrashSignals();

}  // namespace antcalc
