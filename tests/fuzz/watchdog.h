// What keeps the fuzz driver from hanging or dying silently: a thread that
// ends the process when a case stops taking keys or runs too long, and a
// last word on a crash, each naming the seed of the case to replay.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace antcalc::fuzz {

// Counts every key a case takes.
std::atomic<std::uint64_t>& Progress();

// Names the case that a crash report speaks of.
void NoteCaseForCrash(std::uint64_t seed);
// Prints the noted case on a fatal signal or a sanitizer's report.
void InstallCrashReport();

class Watchdog {
 public:
  // Aborts when a case takes no key for `stallSeconds` or runs longer than
  // `caseSeconds`.
  Watchdog(int stallSeconds, int caseSeconds);
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  void Begin(std::uint64_t seed);
  void End();

 private:
  void Watch();

  const int stallSeconds_;
  const int caseSeconds_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  bool inCase_ = false;
  std::uint64_t seed_ = 0;
  std::uint64_t caseNumber_ = 0;  // tells one case from the next
  std::thread thread_;
};

}  // namespace antcalc::fuzz
