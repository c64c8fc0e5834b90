// The printer channel on the file LPT1. A named pipe or a device can stand in
// for the file; its failures come back as the PC printer fault numbers.
#include "console/printer.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>

#include "text/cp437.h"
#include "text/number_text.h"

namespace antcalc {

namespace {

int printerFd = -1;

void WriteBytes(std::string_view bytes) {
  if (printerFd < 0) throw PrinterFailure{kPrinterGeneralFailure};
  while (!bytes.empty()) {
    ssize_t n = ::write(printerFd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) throw PrinterFailure{kPrinterNotReady};
    if (n <= 0) throw PrinterFailure{kPrinterWriteFault};  // full disk, broken pipe, ...
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void WritePadded(std::string_view cp437, int width) {
  std::string field;
  if (static_cast<int>(cp437.size()) < width) field.assign(width - cp437.size(), ' ');
  field += cp437;
  WriteBytes(field);
}

}  // namespace

std::string& PrinterPath() {
  static std::string path = "LPT1";
  return path;
}

void OpenPrinter() {
  if (printerFd >= 0) ClosePrinter();
  // Non-blocking, so that a named pipe without a reader is "not ready"
  // instead of hanging the program; writes then block as usual.
  int fd =
      ::open(PrinterPath().c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) throw PrinterFailure{errno == ENXIO ? kPrinterNotReady : errno};
  int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  printerFd = fd;
}

void ClosePrinter() {
  if (printerFd < 0) return;
  int fd = printerFd;
  printerFd = -1;
  if (::close(fd) != 0 && errno != EINTR) throw PrinterFailure{kPrinterWriteFault};
}

void AbandonPrinter() {
  if (printerFd >= 0) ::close(printerFd);
  printerFd = -1;
}

void PrinterWriteText(std::string_view utf8, int width) {
  WritePadded(Utf8ToCp437(utf8), width);
}

void PrinterWriteFixed(double value, int width, int decimals) {
  WriteBytes(FormatFixed(value, width, decimals));
}

void PrinterWriteLineEnd() {
  WriteBytes("\r\n");
}

}  // namespace antcalc
