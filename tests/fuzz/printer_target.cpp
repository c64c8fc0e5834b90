/*
 * Makes a real file system object for each printer kind, points the printer path at it, and
 * afterwards tells what was written there and which fault number fits the kind. The constructor
 * prepares the place in a new temporary folder, the case then runs, Printed and Gives are asked,
 * and the destructor puts the settings back and removes the folder. PrinterPath() and
 * PrinterTimeoutMs() are settings outside the object, so two targets alive at once would overwrite
 * each other's.
 */
#include "fuzz/printer_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "console/printer.h"

namespace antcalc::fuzz {

namespace {

constexpr const char* kLpt = "LPT1";
constexpr int kStallTimeoutMs = 20;

std::string MakeFolder() {
  // mkdtemp replaces the X's in place, so this must be a writable array and not a pointer to a
  // literal.
  char pattern[] = "/tmp/antcalc-fuzz-XXXXXX";
  if (!::mkdtemp(pattern)) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

// A file that cannot be opened gives an empty string, so a case that never printed looks the same
// as one that printed nothing.
std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

PrinterTarget::PrinterTarget(PrinterKind kind)
    : kind_(kind), folder_(MakeFolder()), timeoutMs_(PrinterTimeoutMs()) {
  // The old timeout is already saved in timeoutMs_ by now, before StalledPipe changes it below.
  const std::string lpt = folder_ + "/" + kLpt;
  std::string path = lpt;
  switch (kind) {
    case PrinterKind::File:
      break;
    case PrinterKind::Full:
      path = "/dev/full";
      break;
    case PrinterKind::MissingFolder:
      path = folder_ + "/missing/" + kLpt;
      break;
    case PrinterKind::Fifo:
      if (::mkfifo(lpt.c_str(), 0600) != 0) throw std::runtime_error("cannot make a fifo");
      break;
    case PrinterKind::DanglingLink:
      if (::symlink((folder_ + "/nothing").c_str(), lpt.c_str()) != 0)
        throw std::runtime_error("cannot make a link");
      break;
    case PrinterKind::Folder:
      if (::mkdir(lpt.c_str(), 0700) != 0) throw std::runtime_error("cannot make a folder");
      break;
    case PrinterKind::StalledPipe:
      if (::mkfifo(lpt.c_str(), 0600) != 0) throw std::runtime_error("cannot make a fifo");
      // Without O_NONBLOCK this open would wait for a writer that has not come yet. The flag also
      // lets Printed stop at an empty pipe instead of waiting for more.
      reader_ = ::open(lpt.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      if (reader_ < 0) throw std::runtime_error("cannot open the fifo's reader");
      // A pipe of one page: a report of a few dozen rows fills it. The wait
      // for a printer that takes nothing is cut short, the outcome is the
      // same: not ready.
      ::fcntl(reader_, F_SETPIPE_SZ, 4096);
      PrinterTimeoutMs() = kStallTimeoutMs;
      break;
  }
  // Set last, so a place that could not be made leaves the printer path as it was.
  PrinterPath() = path;
}

PrinterTarget::~PrinterTarget() {
  PrinterPath() = kLpt;
  PrinterTimeoutMs() = timeoutMs_;
  if (reader_ >= 0) ::close(reader_);
  // The overload with an error code is used so that a failed removal does not throw out of the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string PrinterTarget::Printed() const {
  switch (kind_) {
    case PrinterKind::File:
      return ReadWhole(folder_ + "/" + kLpt);
    case PrinterKind::DanglingLink:
      // A channel that creates what the link names writes there.
      return ReadWhole(folder_ + "/nothing");
    case PrinterKind::StalledPipe: {
      // Reading takes the bytes out of the pipe, so a second call returns only what was written
      // since. The loop ends at 0 (no writer left) or -1 (nothing to read now).
      std::string bytes;
      char buffer[4096];
      for (ssize_t n; (n = ::read(reader_, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(n));
      return bytes;
    }
    default:
      return "";
  }
}

// A plain file accepts no fault at all, so any number there counts as wrong.
bool PrinterTarget::Gives(int number) const {
  switch (kind_) {
    case PrinterKind::File:
      return false;
    case PrinterKind::Full:
      return number == kPrinterWriteFault;
    case PrinterKind::MissingFolder:
      return number == ENOENT;
    case PrinterKind::Fifo:
      return number == kPrinterNotReady;
    case PrinterKind::DanglingLink:
      return number == ENOENT;
    case PrinterKind::Folder:
      return number == EISDIR;
    case PrinterKind::StalledPipe:
      return number == kPrinterNotReady;
  }
  return false;
}

std::string DescribePrinter(PrinterKind kind) {
  switch (kind) {
    case PrinterKind::File:
      return "a fresh file (RunOptions' default)";
    case PrinterKind::Full:
      return "/dev/full: every write fails (160)";
    case PrinterKind::MissingFolder:
      // A fixed path for a test to use; the case itself uses a missing folder inside its own
      // temporary one.
      return "/tmp/antcalc-no-such-folder/LPT1: the opening fails (002)";
    case PrinterKind::Fifo:
      return "a named pipe nobody reads (mkfifo): not ready (152)";
    case PrinterKind::DanglingLink:
      return "a symbolic link to a file that does not exist (002, or the file is made)";
    case PrinterKind::Folder:
      return "a folder (mkdir): cannot be opened for writing (021)";
    case PrinterKind::StalledPipe:
      return "a named pipe of 4096 bytes whose reader takes nothing, PrinterTimeoutMs() = " +
             std::to_string(kStallTimeoutMs) + ": a longer report is not ready (152)";
  }
  return "?";
}

}  // namespace antcalc::fuzz
