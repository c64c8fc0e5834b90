#include "terminal/crash_signals.h"

#include <csignal>
#include <iterator>

namespace antcalc {

namespace {

// SIGSYS and SIGTRAP come from the instruction that runs, like a fault.
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL, SIGSYS, SIGTRAP};
struct sigaction savedActions[std::size(kCrashSignals)];
void (*volatile givingBack)() = nullptr;

extern "C" void GiveBackOnCrash(int signal) {
  if (givingBack != nullptr) givingBack();
  for (std::size_t i = 0; i < std::size(kCrashSignals); ++i)
    if (kCrashSignals[i] == signal) sigaction(signal, &savedActions[i], nullptr);
  raise(signal);
}

}  // namespace

void CatchCrashSignals(void (*giveBack)()) {
  givingBack = giveBack;
  struct sigaction action {};
  action.sa_handler = GiveBackOnCrash;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_NODEFER;
  for (std::size_t i = 0; i < std::size(kCrashSignals); ++i)
    sigaction(kCrashSignals[i], &action, &savedActions[i]);
}

void ReleaseCrashSignals() {
  for (std::size_t i = 0; i < std::size(kCrashSignals); ++i)
    sigaction(kCrashSignals[i], &savedActions[i], nullptr);
  givingBack = nullptr;
}

}  // namespace antcalc
