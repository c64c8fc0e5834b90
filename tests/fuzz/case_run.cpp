/*
 * Runs a case's keys through the whole program inside this process and collects broken
 * expectations as text in a CaseResult rather than stopping at the first. While the program runs,
 * the front end checks and hashes each screen or picture it is handed and writes key counts,
 * printer faults and failures straight into that result. Once the run is over, the way it ended is
 * judged against the keys taken, and the ending and the printed bytes join the hash. The count of
 * open files comes last, after the printer and front end are destroyed.
 */
#include "fuzz/case_run.h"

#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>

#include "app/main_program.h"
#include "console/printer.h"
#include "fuzz/printer_target.h"
#include "fuzz/watchdog.h"
#include "graphics/adapter_modes.h"
#include "harness/script_front_end.h"
#include "parabola/parabola_pass.h"

namespace antcalc::fuzz {

namespace {

// Later distinct failures are dropped, so a run that goes wrong on screen after screen keeps a
// short list holding its first ones.
constexpr std::size_t kMostFailures = 8;

// The run-time fault of a dish table beyond its bound.
constexpr int kFaultTableBound = 207;

void Fail(CaseResult& result, const std::string& why) {
  // The same check runs for each screen shown, so an identical message is stored once and does not
  // use up the bound.
  for (const std::string& failure : result.failures)
    if (failure == why) return;
  if (result.failures.size() < kMostFailures) result.failures.push_back(why);
}

// A 64-bit hash fed in words; good enough to tell two runs apart.
class Digest {
 public:
  void Bytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    while (size >= 8) {
      // The copy through memcpy allows data of any alignment. Words are read in the machine's byte
      // order, so digests compare only between machines of the same order.
      std::uint64_t word;
      std::memcpy(&word, bytes, 8);
      Mix(word);
      bytes += 8;
      size -= 8;
    }
    // The tail is mixed even when nothing is left, and carries its length in the top byte. Eleven
    // bytes give one full word, then three bytes with 3 in the top byte, so a trailing zero byte
    // still changes the digest.
    std::uint64_t tail = 0;
    if (size > 0) std::memcpy(&tail, bytes, size);
    Mix(tail ^ (static_cast<std::uint64_t>(size) << 56));
  }
  void Number(std::uint64_t value) { Mix(value); }
  std::uint64_t Value() const { return hash_; }

 private:
  void Mix(std::uint64_t word) {
    hash_ = (hash_ ^ word) * 0x100000001B3ull;
    // The multiplication carries differences only towards higher bits; the shift brings them back
    // down to the low ones.
    hash_ ^= hash_ >> 29;
  }
  std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

int OpenFileCount() {
  DIR* folder = ::opendir("/proc/self/fd");
  // If the folder cannot be read, both counts of a run are -1 and compare equal, so no failure is
  // reported.
  if (!folder) return -1;
  int count = 0;
  while (const dirent* entry = ::readdir(folder))
    if (entry->d_name[0] != '.') ++count;
  ::closedir(folder);
  // The descriptor that opendir itself holds is counted too, equally before and after a run, so it
  // cancels out.
  return count;
}

// The printer fault the hint on row 24 reports, if it reports one.
std::optional<int> PrinterFaultShown(const ScreenBuffer& screen) {
  constexpr std::string_view kHint = "Druckfehler ";
  // Columns and rows count from 0 here: the 12 characters of the hint fill columns 2 to 13, which
  // puts the three digits at 14 to 16.
  for (std::size_t i = 0; i < kHint.size(); ++i)
    if (screen.At(2 + static_cast<int>(i), 23).character != kHint[i]) return std::nullopt;
  int number = 0;
  for (int x = 14; x < 17; ++x) {
    const std::uint8_t digit = screen.At(x, 23).character;
    if (digit < '0' || digit > '9') return std::nullopt;
    number = number * 10 + (digit - '0');
  }
  return number;
}

// The scripted front end with the checks of everything shown, and a count
// of the keys taken.
class CheckedFrontEnd : public ScriptFrontEnd {
 public:
  // The result is held by reference and must outlive the front end. The expected picture size is
  // fixed here from the adapter's default mode.
  CheckedFrontEnd(const FuzzCase& fuzzCase, CaseResult& result)
      : ScriptFrontEnd(fuzzCase.keys, fuzzCase.colors, nullptr, nullptr, fuzzCase.adapter),
        resolution_(ModeResolution(fuzzCase.adapter, DefaultMode(fuzzCase.adapter))),
        result_(result) {}

  KeyEvent WaitForKey(const ScreenBuffer& screen) override {
    // The check comes before the key is asked for, so a screen at which the base call throws is
    // still checked and hashed, while no key is counted.
    See(screen);
    return Took(ScriptFrontEnd::WaitForKey(screen));
  }
  KeyEvent WaitForKeyOnPicture(const Picture& picture) override {
    See(picture);
    return Took(ScriptFrontEnd::WaitForKeyOnPicture(picture));
  }
  void Present(const ScreenBuffer& screen) override {
    See(screen);
    ScriptFrontEnd::Present(screen);
  }

  Digest& Seen() { return digest_; }

 private:
  KeyEvent Took(KeyEvent key) {
    // CheckEnd relies on this count: the last key handed to the program has the index keysTaken -
    // 1.
    ++result_.keysTaken;
    ++Progress();
    return key;
  }

  void See(const ScreenBuffer& screen) {
    if (screen.cursorColumn < 0 || screen.cursorColumn >= kScreenColumns || screen.cursorRow < 0 ||
        screen.cursorRow >= kScreenRows) {
      Fail(result_, "the cursor stands off the screen at column " +
                        std::to_string(screen.cursorColumn + 1) + ", row " +
                        std::to_string(screen.cursorRow + 1));
    }
    if (std::optional<int> fault = PrinterFaultShown(screen)) result_.printerFaults.insert(*fault);
    digest_.Bytes(screen.cells.data(), sizeof screen.cells);
    // The row is narrowed to 32 bits first, since a negative one would otherwise spread its sign
    // bits over the column in the upper half.
    digest_.Number(static_cast<std::uint64_t>(screen.cursorColumn) << 32 |
                   static_cast<std::uint32_t>(screen.cursorRow));
  }

  void See(const FrameBuffer& frame, const char* which) {
    if (!resolution_ || frame.Width != resolution_->Width || frame.Height != resolution_->Height) {
      Fail(result_, std::string("the diagram's ") + which + " are " + std::to_string(frame.Width) +
                        " x " + std::to_string(frame.Height) +
                        " pixels, not the adapter's resolution");
    }
    // Negative sides are ruled out before the cast, which would turn them into huge sizes. A frame
    // of 640 x 480 must hold 307200 pixels; on a mismatch the frame stays out of the digest.
    if (frame.Width < 0 || frame.Height < 0 ||
        frame.Pixels.size() != static_cast<std::size_t>(frame.Width) * frame.Height) {
      Fail(result_, std::string("the diagram's ") + which + " hold " +
                        std::to_string(frame.Pixels.size()) + " pixels for " +
                        std::to_string(frame.Width) + " x " + std::to_string(frame.Height));
      return;
    }
    // Any bit above the low four of any pixel: an index beyond the palette.
    // (A plain loop over the bytes: this runs for every picture shown, also
    // unoptimised under the sanitizers.)
    unsigned bits = frame.Background;
    const std::uint8_t* pixel = frame.Pixels.data();
    for (std::size_t i = 0, n = frame.Pixels.size(); i < n; ++i) bits |= pixel[i];
    // Values below 16 can never combine to 16 or more (9 | 6 is 15), so one test after the loop
    // covers the pixels and the background.
    if (bits >= 16)
      Fail(result_,
           std::string("the diagram's ") + which + " hold a colour index beyond the palette of 16");
    digest_.Bytes(frame.Pixels.data(), frame.Pixels.size());
  }

  void See(const Picture& picture) {
    See(picture.frame, "pixels");
    See(picture.lines, "lines");
    for (const DeviceText& text : picture.texts) {
      digest_.Number(static_cast<std::uint64_t>(text.X) << 32 | static_cast<std::uint32_t>(text.Y));
      digest_.Number(static_cast<std::uint64_t>(text.Size) << 8 | text.Color);
      digest_.Bytes(text.Characters.data(), text.Characters.size());
    }
  }

  std::optional<Resolution> resolution_;
  CaseResult& result_;
  Digest digest_;
};

bool IsFaultLine(const std::string& message, int number) {
  char expected[32];
  std::snprintf(expected, sizeof expected, "Runtime error %03d at ", number);
  const std::string start = expected;
  // "Runtime error NNN at SSSS:OOOO."
  if (message.size() != start.size() + 10 || message.compare(0, start.size(), start) != 0)
    return false;
  for (std::size_t i = start.size(); i < message.size(); ++i) {
    const auto c = static_cast<unsigned char>(message[i]);
    const std::size_t at = i - start.size();
    const bool ok = at == 4 ? c == ':' : at == 9 ? c == '.' : std::isxdigit(c) && !std::islower(c);
    if (!ok) return false;
  }
  return true;
}

// How the run ended must be one of the program's ways out, told the way
// main expects it.
void CheckEnd(const FuzzCase& fuzzCase, CaseResult& result) {
  const std::size_t taken = result.keysTaken;
  const bool endedOnBreak = result.ended && result.end.status == 255;
  for (std::size_t i = 0; i < taken; ++i) {
    if (fuzzCase.keys[i].kind != KeyEvent::Kind::Break) continue;
    // A Break must be the last key taken: at index 4 it needs exactly 5 keys taken and status 255.
    // This also holds when the keys ran out.
    if (!endedOnBreak || i + 1 != taken)
      Fail(result, "Ctrl-Break (key " + std::to_string(i + 1) + ") did not end the program");
  }
  if (!result.ended) return;
  const ProgramEnd& end = result.end;
  const std::string status = "status " + std::to_string(end.status);
  switch (end.status) {
    case 0:
    case 1:
      if (!end.message.empty() || end.signal != 0)
        Fail(result, status + " came with message \"" + end.message + "\" or a signal");
      break;
    case 255:
      if (end.message != "^C" || end.signal != 0)
        Fail(result, status + " came with message \"" + end.message + "\" or a signal");
      // The converse of the loop above. Testing for 0 first keeps the index from wrapping round.
      if (taken == 0 || fuzzCase.keys[taken - 1].kind != KeyEvent::Kind::Break)
        Fail(result, "status 255 without Ctrl-Break");
      break;
    case kFaultStackExhausted:
      // One pass more than the bound must be open, and each pass takes
      // three values and the output choice, each at least a key and Enter:
      // fewer keys mean passes of earlier runs still count as open.
      if (taken < (kMaxOpenPasses + 1) * 8)
        Fail(result, "status 202 after only " + std::to_string(taken) + " keys");
      // Status 202 must also bring the same form of fault line as 207.
      [[fallthrough]];
    case kFaultTableBound:
      if (!IsFaultLine(end.message, end.status) || end.signal != 0)
        Fail(result, status + " came with message \"" + end.message + "\"");
      break;
    default:
      // A terminating signal (SIGHUP 129, SIGTERM 143, ...) ends with 128 and
      // its number, and the signal to raise again.
      if (end.status > 128 && end.status < 128 + 32) {
        // Status 143, for example, must carry signal 15.
        if (end.signal != end.status - 128)
          Fail(result, status + " came with signal " + std::to_string(end.signal));
      } else {
        Fail(result, "ended with " + status + ", which is no way out of the program");
      }
  }
}

}  // namespace

CaseResult RunCase(const FuzzCase& fuzzCase) {
  CaseResult result;
  // Counted before the printer target exists, so that whatever it opens must be closed again by
  // the second count.
  const int filesBefore = OpenFileCount();
  {
    PrinterTarget printer(fuzzCase.printer);
    CheckedFrontEnd frontEnd(fuzzCase, result);
    try {
      result.end = RunAntcalc(frontEnd);
      result.ended = true;
    } catch (const ScriptExhausted&) {
      // Running out of keys is an ordinary outcome, not a failure.
      result.ended = false;
    } catch (const ProgramEnd& end) {
      // RunAntcalc hands its ending back as a return value, so one that arrives as an exception is
      // a failure.
      Fail(result, "ProgramEnd with status " + std::to_string(end.status) + " escaped RunAntcalc");
    } catch (const PrinterFailure& failure) {
      Fail(result, "printer failure " + std::to_string(failure.number) + " escaped the program");
    } catch (const std::exception& error) {
      Fail(result, std::string("an exception escaped the program: ") + error.what());
    } catch (...) {
      Fail(result, "an exception of unknown type escaped the program");
    }
    CheckEnd(fuzzCase, result);
    for (int fault : result.printerFaults) {
      // A fault shown on the screen must be one that this kind of printer can give.
      if (!printer.Gives(fault))
        Fail(result, "the printer (" + std::string(PrinterKindName(fuzzCase.printer)) +
                         ") reported fault " + std::to_string(fault));
    }
    Digest& digest = frontEnd.Seen();
    digest.Number(result.ended);
    digest.Number(static_cast<std::uint64_t>(result.end.status));
    digest.Bytes(result.end.message.data(), result.end.message.size());
    digest.Number(result.keysTaken);
    // Read while the printer target still exists, and after the run, so that the digest covers the
    // complete output.
    const std::string printed = printer.Printed();
    digest.Bytes(printed.data(), printed.size());
    result.digest = digest.Value();
  }
  const int filesAfter = OpenFileCount();
  if (filesAfter != filesBefore)
    Fail(result, "open files went from " + std::to_string(filesBefore) + " to " +
                     std::to_string(filesAfter) + " (the printer channel left open?)");
  return result;
}

std::string OutcomeName(const CaseResult& result) {
  if (!result.ended) return "keys ran out";
  return "status " + std::to_string(result.end.status);
}

}  // namespace antcalc::fuzz
