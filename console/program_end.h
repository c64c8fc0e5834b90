// How the program ends: every way out throws ProgramEnd, which main catches,
// gives the terminal back and then prints the message and exits.
#pragma once

#include <string>

namespace antcalc {

struct ProgramEnd {
  int status = 0;
  std::string message;  // printed after the terminal is restored; may be empty
  int signal = 0;       // a terminating signal to raise again once restored
};

// Run-time faults keep the PC numbering, e.g. 202 for an exhausted stack.
constexpr int kFaultStackExhausted = 202;

// Ends the program with "Runtime error NNN at SSSS:OOOO." where the code
// location names the place that raised it.
[[noreturn]] void RaiseFault(int number, unsigned segment, unsigned offset);

// The fault line without its line end, for tests and for main.
std::string FaultLine(int number, unsigned segment, unsigned offset);

}  // namespace antcalc
