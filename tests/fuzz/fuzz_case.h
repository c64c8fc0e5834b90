// One case of the program fuzzer: the keys typed, the display the program
// finds and where its printer channel goes. A case is made from its seed
// alone (or from a libFuzzer input), so any case can be made again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "console/key_event.h"

namespace antcalc::fuzz {

// Where the printer channel of a case goes.
enum class PrinterKind : std::uint8_t {
  File,           // a fresh file in a folder of its own
  Full,           // /dev/full: every write fails
  MissingFolder,  // a file in a folder that does not exist: the opening fails
  Fifo,           // a named pipe nobody reads: not ready
  DanglingLink,   // a symbolic link to a file that does not exist
  Folder,         // a folder: cannot be opened for writing
  StalledPipe,    // a named pipe whose reader takes nothing: a long report stalls
};
inline constexpr int kPrinterKinds = 7;

// How the keys of a case were made.
enum class CaseKind : std::uint8_t {
  Dialogue,  // answers that follow the program's questions, then mutated
  Tokens,    // weighted random keys, numbers and answers
  Bytes,     // terminal bytes through the real key decoder
  Nesting,   // dish passes nested up to the bound and beyond
};

struct FuzzCase {
  std::uint64_t seed = 0;
  CaseKind kind = CaseKind::Tokens;
  int adapter = 1;  // what graphics detection reports (an AdapterKind code)
  bool colors = true;
  PrinterKind printer = PrinterKind::File;
  std::vector<KeyEvent> keys;
};

// The case of a seed.
FuzzCase MakeCase(std::uint64_t seed);

// A case from a libFuzzer input: the first byte chooses the display, the
// printer and how the rest is read (as choices among keys and numbers, or as
// terminal bytes for the key decoder).
FuzzCase MakeCaseFromBytes(const std::uint8_t* data, std::size_t size);

const char* CaseKindName(CaseKind kind);
const char* PrinterKindName(PrinterKind kind);

}  // namespace antcalc::fuzz
