#include "cli/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/message_text.h"
#include "system/write_all.h"

namespace antcalc {

namespace {

// The room a path keeps at least in "kann „PATH“ nicht schreiben: REASON",
// cut at its front where it is longer.
constexpr std::size_t kFewestPathColumns = 20;

// "kann „PATH“ nicht schreiben: REASON"; where a long reason (German's for
// a full disk) would leave too little of any path to tell which file it
// was, the shorter "PATH: REASON" that the file tools print. The form
// follows from the reason alone, so that every output says one failure in
// the same words, whatever its name.
void ReportWriteFailure(const std::string& path, const std::string& reason) {
  const std::string longAfter = "“ nicht schreiben: " + reason;
  const std::size_t fixed = MessageColumns("antcalc: kann „" + longAfter);
  if (fixed + kFewestPathColumns <= kMessageColumns)
    PrintErrorLine("kann „", path, longAfter, CutAt::Front);
  else
    PrintErrorLine("", path, ": " + reason, CutAt::Front);
}

void ReportWriteError(const std::string& path, int error) {
  ReportWriteFailure(path, SystemReason(error));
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

// The special files opened by CheckOutputPath, held until they are written.
struct HeldTarget {
  std::string path;
  int fd;
};
std::vector<HeldTarget> heldTargets;

// Opens a special file for writing without waiting for a reader: a pipe
// nobody reads from answers ENXIO at once, where a plain open would wait
// for ever. The writes then wait as usual. -1, with the line, where it
// cannot be opened.
int OpenSpecialFile(const std::string& path) {
  for (auto held = heldTargets.begin(); held != heldTargets.end(); ++held)
    if (held->path == path) {
      const int fd = held->fd;
      heldTargets.erase(held);
      return fd;
    }
  const int fd = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    const int error = errno;
    struct stat status;
    if (error == ENXIO && stat(path.c_str(), &status) == 0 && S_ISFIFO(status.st_mode))
      ReportWriteFailure(path, "niemand liest aus der Pipe");
    else
      ReportWriteError(path, error);
    return -1;
  }
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ReportWriteError(path, errno);
    close(fd);
    return -1;
  }
  return fd;
}

bool WriteIntoSpecialFile(const std::string& path, std::string_view bytes) {
  const int fd = OpenSpecialFile(path);
  if (fd < 0) return false;
  // A reader that went away is a write error (EPIPE) with its line, not an
  // end by SIGPIPE without a word.
  struct sigaction ignore {
  }, saved{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, &saved);
  int error = WriteAll(fd, bytes);
  sigaction(SIGPIPE, &saved, nullptr);
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0) return true;
  ReportWriteError(path, error);
  return false;
}

// A descriptor's bytes after what the program printed to standard output
// so far, in the order they were written.
bool WriteIntoDescriptor(const std::string& path, int fd, std::string_view bytes) {
  std::fflush(stdout);
  const int error = WriteAll(fd, bytes);
  if (error == 0) return true;
  ReportWriteError(path, error);
  return false;
}

// The folder's entry for the renamed file on the disk. A file system that
// cannot sync a folder (EINVAL) keeps its entries by its own means.
int SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
  if (close(fd) != 0 && error == 0) error = errno;
  return error;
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

bool DescriptorNamed(const std::string& path, int& fd) {
  if (path == "/dev/stdout" || path == "/dev/fd/1")
    fd = 1;
  else if (path == "/dev/stderr" || path == "/dev/fd/2")
    fd = 2;
  else
    return false;
  return true;
}

bool IsWrittenInto(const std::string& path) {
  int fd;
  return DescriptorNamed(path, fd) || IsSpecialFile(path);
}

bool CheckOutputPath(const std::string& path) {
  struct stat status;
  if (int fd; DescriptorNamed(path, fd)) {
    if (fcntl(fd, F_GETFL) >= 0) return true;
    ReportWriteError(path, errno);
    return false;
  }
  if (stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
    ReportWriteError(path, EISDIR);
    return false;
  }
  if (IsSpecialFile(path)) {
    if (access(path.c_str(), W_OK) != 0) {
      ReportWriteError(path, errno);
      return false;
    }
    // A pipe is opened here, to find out whether anyone reads, and held
    // open: to open it again later would tell its reader the end between
    // the two. A device is opened only to be written (to open and close a
    // tape or a serial line is no mere look).
    if (stat(path.c_str(), &status) != 0 || !S_ISFIFO(status.st_mode)) return true;
    const int fd = OpenSpecialFile(path);
    if (fd < 0) return false;
    heldTargets.push_back({path, fd});
    return true;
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
  if (int fd; DescriptorNamed(path, fd)) return WriteIntoDescriptor(path, fd, bytes);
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
  if (error != 0) {
    unlink(temporary.c_str());
    ReportWriteError(path, error);
    return false;
  }
  // The new name on the disk too: until the folder is synced, a power cut
  // may bring back the earlier file or no file at all.
  if (const int folderError = SyncFolder(FolderOf(path)); folderError != 0) {
    ReportWriteError(path, folderError);
    return false;
  }
  return true;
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
