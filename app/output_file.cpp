#include "app/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>

#include "app/message_text.h"

namespace antcalc {

namespace {

// "kann „PATH“ nicht schreiben: REASON"; where a long reason (German's for
// a full disk) would leave too little of the path to tell which file it
// was, the shorter "PATH: REASON" that the file tools print.
void ReportWriteError(const std::string& path, int error) {
  const std::string reason = SystemReason(error);
  const std::string longAfter = "“ nicht schreiben: " + reason;
  const std::size_t fixed = MessageColumns("antcalc: kann „" + longAfter);
  const std::size_t wanted = std::min<std::size_t>(MessageColumns(path), 24);
  if (fixed + wanted <= kMessageColumns)
    PrintErrorLine("kann „", path, longAfter, CutAt::Front);
  else
    PrintErrorLine("", path, ": " + reason, CutAt::Front);
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A target that cannot be replaced by a file: a device, a pipe, a socket,
// or a link to one. Such a target is written into.
bool IsSpecialFile(const std::string& path) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0) return false;
  return !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
}

// Writes all of `bytes` to `fd`; 0, or the errno of the write that failed.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    if (written == 0) return EIO;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

bool WriteIntoSpecialFile(const std::string& path, std::string_view bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    ReportWriteError(path, errno);
    return false;
  }
  int error = WriteAll(fd, bytes);
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0) return true;
  ReportWriteError(path, error);
  return false;
}

// The mode a new file gets: an earlier file's own, else what the umask
// leaves of rw-rw-rw-.
mode_t ModeFor(const std::string& path) {
  struct stat status;
  if (lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) return status.st_mode & 07777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Holds back the signals that end the program while a temporary file
// exists, so that Ctrl-C never leaves one behind; they arrive once it is
// renamed or removed.
class HeldEndingSignals {
 public:
  HeldEndingSignals() {
    sigset_t ending;
    sigemptyset(&ending);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&ending, signal);
    sigprocmask(SIG_BLOCK, &ending, &saved_);
  }
  ~HeldEndingSignals() { sigprocmask(SIG_SETMASK, &saved_, nullptr); }
  HeldEndingSignals(const HeldEndingSignals&) = delete;
  HeldEndingSignals& operator=(const HeldEndingSignals&) = delete;

 private:
  sigset_t saved_;
};

}  // namespace

void ReportFileSizeLimitAsError() {
  std::signal(SIGXFSZ, SIG_IGN);
}

bool CheckOutputPath(const std::string& path) {
  struct stat status;
  if (stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
    ReportWriteError(path, EISDIR);
    return false;
  }
  if (IsSpecialFile(path)) {
    if (access(path.c_str(), W_OK) == 0) return true;
    ReportWriteError(path, errno);
    return false;
  }
  const std::string folder = FolderOf(path);
  if (stat(folder.c_str(), &status) != 0) {
    ReportWriteError(path, errno);
    return false;
  }
  if (!S_ISDIR(status.st_mode)) {
    ReportWriteError(path, ENOTDIR);
    return false;
  }
  if (access(folder.c_str(), W_OK | X_OK) != 0) {
    ReportWriteError(path, errno);
    return false;
  }
  return true;
}

bool WriteOutputFile(const std::string& path, std::string_view bytes) {
  if (IsSpecialFile(path)) return WriteIntoSpecialFile(path, bytes);
  const HeldEndingSignals held;
  // Beside the target, so that the rename stays within one file system.
  std::string temporary = FolderOf(path) + "/.antcalc-XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    ReportWriteError(path, errno);
    return false;
  }
  int error = fchmod(fd, ModeFor(path)) == 0 ? 0 : errno;
  if (error == 0) error = WriteAll(fd, bytes);
  // On the disk before it takes the target's name: a crash leaves the old
  // file or the new one, never an empty one.
  if (error == 0 && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error == 0) return true;
  unlink(temporary.c_str());
  ReportWriteError(path, error);
  return false;
}

bool FinishStandardOutput() {
  int error = StandardOutputError();
  if (std::fflush(stdout) != 0 && error == 0) error = errno;
  if (std::fclose(stdout) != 0 && error == 0) error = errno;
  if (error == 0) return true;
  PrintErrorLine(std::string("kann nicht auf die Standardausgabe schreiben: ") +
                 SystemReason(error));
  return false;
}

}  // namespace antcalc
