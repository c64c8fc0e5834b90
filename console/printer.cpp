// The printer channel on the file LPT1. A named pipe or a device can stand in
// for the file; its failures come back as the PC printer fault numbers.
#include "console/printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "console/console_state.h"
#include "console/monotonic_clock.h"
#include "system/write_all.h"
#include "text/cp437.h"
#include "text/number_text.h"

namespace antcalc {

namespace {

int printerFd = -1;
// The line being written: a line goes to the printer whole when it ends, in
// one write instead of one for each of its fields.
std::string pendingLine;
constexpr std::size_t kLongestPending = 4096;
// Whether the printer has taken any byte since the channel opened.
bool somethingPrinted = false;

PrinterFailure Failure(int number) {
  return PrinterFailure{number, somethingPrinted};
}

// The printer's fd is non-blocking: a printer that stops taking bytes makes
// the write wait here, where Ctrl-Break and the signals stay live, and where
// a printer that takes nothing for the timeout is not ready.
void WriteBytes(std::string_view bytes) {
  if (printerFd < 0) throw Failure(kPrinterGeneralFailure);
  long deadline = MonotonicMs() + PrinterTimeoutMs();
  while (!bytes.empty()) {
    std::size_t written = 0;
    const int error = WriteAll(printerFd, bytes, &written);
    if (written > 0) {
      bytes.remove_prefix(written);
      somethingPrinted = true;
      deadline = MonotonicMs() + PrinterTimeoutMs();  // a slow printer is waited for
    }
    if (error == 0) break;
    if (error == EAGAIN || error == EWOULDBLOCK) {
      const long left = deadline - MonotonicMs();
      if (left <= 0 || !WaitForPrinter(printerFd, static_cast<int>(left)))
        throw Failure(kPrinterNotReady);
      continue;
    }
    // A full disk, a file beyond its size limit, a pipe whose reader left.
    throw Failure(kPrinterWriteFault);
  }
}

void SendPendingLine() {
  const std::string line = std::move(pendingLine);
  pendingLine.clear();
  WriteBytes(line);
}

void Append(std::string_view bytes) {
  if (printerFd < 0) throw Failure(kPrinterGeneralFailure);
  pendingLine += bytes;
  if (pendingLine.size() >= kLongestPending) SendPendingLine();
}

void WritePadded(std::string_view cp437, int width) {
  if (static_cast<int>(cp437.size()) < width) Append(std::string(width - cp437.size(), ' '));
  Append(cp437);
}

// Opens the channel: what the path names if it exists (through a link too,
// a printer device or a pipe); a missing plain file is created, but never
// anything through a link, whose target must exist. Non-blocking, so that a
// named pipe without a reader is "not ready" instead of hanging the program.
int OpenChannel(const char* path) {
  constexpr int kFlags = O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC;
  for (;;) {
    const int fd = ::open(path, kFlags);
    if (fd >= 0 || errno != ENOENT) return fd;
    struct stat link {};
    if (::lstat(path, &link) == 0) {
      errno = ENOENT;  // a link to nothing
      return -1;
    }
    const int created = ::open(path, kFlags | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
    if (created >= 0 || errno != EEXIST) return created;
    // Someone made it meanwhile: open what is there now.
  }
}

}  // namespace

std::string& PrinterPath() {
  static std::string path = "LPT1";
  return path;
}

int& PrinterTimeoutMs() {
  static int timeout = 30000;
  return timeout;
}

void OpenPrinter() {
  if (printerFd >= 0) ClosePrinter();
  pendingLine.clear();
  somethingPrinted = false;
  const int fd = OpenChannel(PrinterPath().c_str());
  if (fd < 0) throw PrinterFailure{errno == ENXIO ? kPrinterNotReady : errno};
  printerFd = fd;
}

void ClosePrinter() {
  if (printerFd < 0) return;
  if (!pendingLine.empty()) {
    try {
      SendPendingLine();
    } catch (const PrinterFailure&) {
      AbandonPrinter();  // the channel closes whatever its last line met
      throw;
    }
  }
  int fd = printerFd;
  printerFd = -1;
  if (::close(fd) != 0 && errno != EINTR) throw Failure(kPrinterWriteFault);
}

void AbandonPrinter() {
  pendingLine.clear();
  if (printerFd >= 0) ::close(printerFd);
  printerFd = -1;
}

void PrinterWriteText(std::string_view utf8, int width) {
  WritePadded(Utf8ToCp437(utf8), width);
}

void PrinterWriteFixed(double value, int width, int decimals) {
  Append(FormatFixed(value, width, decimals));
}

void PrinterWriteLineEnd() {
  Append("\r\n");
  SendPendingLine();
}

}  // namespace antcalc
