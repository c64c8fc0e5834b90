// The way out for an ending signal that was held while the program waited
// (on nec2c, on a terminal's answer) and is answered once the waiting has
// cleaned up after itself.
#pragma once

namespace antcalc {

// Ends the program as `signal` would have ended it: standard output flushed,
// the default action restored and the signal raised, so that the shell sees
// 128 + signal.
[[noreturn]] void EndBySignal(int signal);

}  // namespace antcalc
