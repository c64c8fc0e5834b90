// The printer channel: the file LPT1 in the working directory, opened for
// appending by each report. Bytes are code page 437 as written, lines end in
// CR LF, and each line is passed on whole as it ends (and what is left of
// one when the channel closes).
#pragma once

#include <string>
#include <string_view>

namespace antcalc {

// A printer failure, numbered as the PC numbers them: 152 not ready, 160
// write fault, 162 general failure; for a failed opening the system's errno
// (2 for a link whose target is missing). Whether any byte of the report had
// reached the printer tells a cut report from one that was not printed at all.
struct PrinterFailure {
  int number;
  bool somethingPrinted = false;
};

// Printer fault numbers.
constexpr int kPrinterNotReady = 152;
constexpr int kPrinterWriteFault = 160;
constexpr int kPrinterGeneralFailure = 162;

// Where the printer channel goes; "LPT1" unless a test points it elsewhere.
std::string& PrinterPath();

// How long a printer may take no byte before it is not ready (fault 152);
// 30 s unless a test shortens it.
int& PrinterTimeoutMs();

// The writes of the console (WriteText, WriteFixed, WriteLineEnd) for the
// printer channel: the same field rules, their own names because the output
// goes elsewhere. All of these throw PrinterFailure when the printer reports
// a failure.
void OpenPrinter();
void ClosePrinter();
// Closes the channel after a failure without reporting anything further.
void AbandonPrinter();
void PrinterWriteText(std::string_view utf8, int width = 0);
void PrinterWriteFixed(double value, int width, int decimals);
void PrinterWriteLineEnd();

}  // namespace antcalc
