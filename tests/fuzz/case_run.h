// Runs one fuzz case: the whole program in-process on the case's keys, with
// the checks that hold for every run whatever was typed.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "console/program_end.h"
#include "fuzz/fuzz_case.h"

namespace antcalc::fuzz {

struct CaseResult {
  bool ended = false;  // false: the keys ran out at a wait
  ProgramEnd end;
  std::size_t keysTaken = 0;
  std::set<int> printerFaults;  // the numbers of the printer faults shown
  // Everything the run showed, printed and ended with, hashed: the same
  // case must give the same digest whatever ran before it.
  std::uint64_t digest = 0;
  std::vector<std::string> failures;
};

CaseResult RunCase(const FuzzCase& fuzzCase);

// "status 1", "status 255", "keys ran out", ...
std::string OutcomeName(const CaseResult& result);

}  // namespace antcalc::fuzz
