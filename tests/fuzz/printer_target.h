// The printer channel of one fuzz case: a place made for the case's printer
// kind in a temporary folder of its own, removed again afterwards.
#pragma once

#include <string>

#include "fuzz/fuzz_case.h"

namespace antcalc::fuzz {

class PrinterTarget {
 public:
  // Makes the place and points PrinterPath() at it.
  explicit PrinterTarget(PrinterKind kind);
  // Removes the folder and points PrinterPath() back at LPT1.
  ~PrinterTarget();
  PrinterTarget(const PrinterTarget&) = delete;
  PrinterTarget& operator=(const PrinterTarget&) = delete;

  // What reached a printer that takes bytes; empty for the others.
  std::string Printed() const;
  // Whether the printer fault `number` is what this kind of printer gives.
  bool Gives(int number) const;

 private:
  PrinterKind kind_;
  std::string folder_;
  int reader_ = -1;  // the stalled pipe's reader, which never reads
  int timeoutMs_;    // the printer timeout before the case
};

// The printer of a kind in words, with the path a test would use.
std::string DescribePrinter(PrinterKind kind);

}  // namespace antcalc::fuzz
