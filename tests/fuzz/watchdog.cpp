/*
 * Names the seed of the running case on standard error when the process dies of a fatal signal or
 * a case hangs. NoteCaseForCrash lays the message out beforehand, so the signal handler only has
 * to write finished bytes. The Watchdog's thread wakes about five times a second, compares
 * Progress() with the value it last saw, and aborts when a case stands still or runs too long.
 * Begin and End must enclose each case, as nothing is timed outside them. Both ways of dying share
 * one flag, so only one message appears.
 */
#include "fuzz/watchdog.h"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#define ANTCALC_FUZZ_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define ANTCALC_FUZZ_SANITIZED 1
#endif
#endif
#ifdef ANTCALC_FUZZ_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace antcalc::fuzz {

namespace {

// Written before each case, read by the signal handler: only write(2) there.
char crashNote[160] = "program_fuzz: crashed before the first case\n";
std::atomic<std::size_t> crashNoteLength{std::strlen(crashNote)};
// Set once the watchdog has said why it aborts, so the handler stays quiet.
std::atomic<bool> reported{false};

void WriteCrashNote() {
  // The sanitizers' death callback and the SIGABRT handler may both come here for one crash; the
  // exchange lets only the first write.
  if (reported.exchange(true)) return;
  const std::size_t length = crashNoteLength.load();
  ssize_t ignored = ::write(STDERR_FILENO, crashNote, length);
  (void)ignored;
}

void OnFatalSignal(int signal) {
  WriteCrashNote();
  // SA_RESETHAND restored the default action; SA_NODEFER lets it act now.
  ::raise(signal);
}

}  // namespace

// The count is never reset between cases: Watch looks only for a change, not at the value.
std::atomic<std::uint64_t>& Progress() {
  static std::atomic<std::uint64_t> progress{0};
  return progress;
}

void NoteCaseForCrash(std::uint64_t seed) {
  // While the text is being rewritten its length is 0, so a signal in between writes nothing
  // instead of a mixed line.
  crashNoteLength = 0;
  int length =
      std::snprintf(crashNote, sizeof crashNote,
                    "program_fuzz: CRASH in case seed %llu; replay with "
                    "program_fuzz --replay %llu\n",
                    static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed));
  // snprintf returns the full length even when it cuts the text. Two seeds of 20 digits make 110
  // characters, which fits in 160; a longer wording must stay within the buffer too.
  crashNoteLength = length > 0 ? static_cast<std::size_t>(length) : 0;
}

void InstallCrashReport() {
#ifdef ANTCALC_FUZZ_SANITIZED
  // The sanitizers handle the faults themselves and call this before dying.
  __sanitizer_set_death_callback(WriteCrashNote);
  const int signals[] = {SIGABRT};
#else
  // A stack overflow leaves no stack for the handler: give it one of its own.
  static char alternateStack[1 << 16];
  // The alternate stack belongs to the calling thread alone, so this function must be called on
  // the thread that runs the cases.
  stack_t stack{};
  stack.ss_sp = alternateStack;
  stack.ss_size = sizeof alternateStack;
  ::sigaltstack(&stack, nullptr);
  const int signals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
#endif
  for (int signal : signals) {
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_RESETHAND | SA_NODEFER | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
  }
}

// The thread starts during construction, so the members Watch uses must be declared before
// thread_.
Watchdog::Watchdog(int stallSeconds, int caseSeconds)
    : stallSeconds_(stallSeconds), caseSeconds_(caseSeconds), thread_([this] { Watch(); }) {}

Watchdog::~Watchdog() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void Watchdog::Begin(std::uint64_t seed) {
  std::lock_guard lock(mutex_);
  inCase_ = true;
  seed_ = seed;
  // Counted by number and not by seed, so that a case run twice in a row gets a fresh time each
  // time.
  ++caseNumber_;
}

void Watchdog::End() {
  std::lock_guard lock(mutex_);
  inCase_ = false;
}

void Watchdog::Watch() {
  using Clock = std::chrono::steady_clock;
  std::uint64_t watched = 0;  // the case number being timed
  Clock::time_point caseStart{}, lastProgress{};
  std::uint64_t progress = 0;
  std::unique_lock lock(mutex_);
  while (!stop_) {
    // An early or spurious wake does no harm, since everything is tested again below.
    wake_.wait_for(lock, std::chrono::milliseconds(200));
    if (stop_ || !inCase_) continue;
    const Clock::time_point now = Clock::now();
    const std::uint64_t seen = Progress().load();
    // The clocks start when the thread first sees the case, up to about 0.2 s after Begin.
    if (watched != caseNumber_) {
      watched = caseNumber_;
      caseStart = lastProgress = now;
      progress = seen;
      continue;
    }
    if (seen != progress) {
      progress = seen;
      lastProgress = now;
    }
    const bool stalled = now - lastProgress > std::chrono::seconds(stallSeconds_);
    const bool overlong = now - caseStart > std::chrono::seconds(caseSeconds_);
    if (!stalled && !overlong) continue;
    // Set before abort, whose SIGABRT would otherwise make the handler report a crash as well.
    reported = true;
    std::fprintf(stderr,
                 "program_fuzz: HANG in case seed %llu: it %s %d s; replay with "
                 "program_fuzz --replay %llu\n",
                 static_cast<unsigned long long>(seed_),
                 stalled ? "took no key for" : "ran longer than",
                 stalled ? stallSeconds_ : caseSeconds_, static_cast<unsigned long long>(seed_));
    std::fflush(stderr);
    std::abort();
  }
}

}  // namespace antcalc::fuzz
