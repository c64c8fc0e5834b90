#include "nec/nec_child.h"

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>
#include <vector>

#include "system/write_all.h"

extern char** environ;

namespace antcalc {

namespace {

// The deck and nec2c's output in the child's folder: any deck, not only a
// Yagi's, runs under these names.
constexpr char kDeckFile[] = "deck.nec";
constexpr char kOutputFile[] = "deck.out";

// The signals that end antcalc while it waits; each kills the child first.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// The executable `name` as execvp would find it on PATH; empty if none.
std::string FindOnPath(const std::string& name) {
  const char* variable = std::getenv("PATH");
  const std::string path = variable != nullptr ? variable : "/bin:/usr/bin";
  for (std::size_t start = 0;;) {
    const std::size_t colon = path.find(':', start);
    const std::string folder =
        path.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
    // An empty entry is the working folder.
    const std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + name;
    struct stat info {};
    if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        access(candidate.c_str(), X_OK) == 0)
      return candidate;
    if (colon == std::string::npos) return "";
    start = colon + 1;
  }
}

// Folders nested deeper than this inside the private folder are left: each
// level holds a descriptor open while it is emptied.
constexpr int kDeepestFolder = 64;

// Removes everything in the folder open as `fd` (closed here), subfolders
// and all, never following a link: a link is removed as a name. A folder
// nec2c left without write or search permission is given them first.
void EmptyFolder(int fd, int depth) {
  DIR* dir = fdopendir(fd);
  if (dir == nullptr) {
    close(fd);
    return;
  }
  // Passes until one removes nothing: removing names while reading a
  // folder may hide some from that pass.
  for (bool removed = true; removed;) {
    removed = false;
    rewinddir(dir);
    while (const dirent* entry = readdir(dir)) {
      const std::string_view name = entry->d_name;
      if (name == "." || name == "..") continue;
      if (unlinkat(dirfd(dir), entry->d_name, 0) == 0) {
        removed = true;
        continue;
      }
      struct stat info {};
      if (depth >= kDeepestFolder ||
          fstatat(dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
          !S_ISDIR(info.st_mode))
        continue;
      fchmodat(dirfd(dir), entry->d_name, S_IRWXU, 0);
      const int sub =
          openat(dirfd(dir), entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (sub >= 0) EmptyFolder(sub, depth + 1);
      if (unlinkat(dirfd(dir), entry->d_name, AT_REMOVEDIR) == 0) removed = true;
    }
  }
  closedir(dir);
}

// Removes the folder and whatever nec2c left in it.
void RemoveFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0) EmptyFolder(fd, 0);
  rmdir(folder.c_str());
}

// A new file holding `bytes`; false, with errno set, where it cannot be
// made or written.
bool WriteNewFile(const std::string& path, const std::string& bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  if (const int error = WriteAll(fd, bytes); error != 0) {
    close(fd);
    errno = error;
    return false;
  }
  return close(fd) == 0;
}

// nec2c's output for the largest Yagi over a sweep of 61 frequencies is
// about 2 MB; far more is no output of the decks antcalc writes, and is not
// read into memory. The outputs of one batch of children are held together
// until they are read, so that they are bounded together too (a batch of
// --tune holds less than 10 MB).
constexpr off_t kLargestOutput = 64 << 20;
constexpr off_t kLargestOutputs = 256 << 20;

// The file whole (nothing where it cannot be read); false where it is
// larger than `largest`.
bool ReadAll(const std::string& path, std::string& bytes, off_t largest) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return true;
  struct stat info {};
  if (fstat(fd, &info) == 0 && info.st_size > largest) {
    close(fd);
    return false;
  }
  bytes.reserve(static_cast<std::size_t>(std::max<off_t>(0, info.st_size)));
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    // A file that grows while it is read is held to the same bound.
    if (static_cast<off_t>(bytes.size()) + n > largest) {
      close(fd);
      bytes.clear();
      return false;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  close(fd);
  return true;
}

double Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The signal mask and SIGCHLD's action while nec2c runs: the ending
// signals the caller does not ignore, and SIGCHLD, are held and taken with
// sigtimedwait; SIGCHLD at its default, so that the child can be waited
// for even where antcalc was started with it ignored.
struct HeldSignals {
  sigset_t held{};
  sigset_t saved{};
  struct sigaction savedChild {};

  HeldSignals() {
    sigemptyset(&held);
    for (int signal : kEndingSignals) {
      struct sigaction current {};
      sigaction(signal, nullptr, &current);
      if (current.sa_handler != SIG_IGN) sigaddset(&held, signal);
    }
    sigaddset(&held, SIGCHLD);
    sigprocmask(SIG_BLOCK, &held, &saved);
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(SIGCHLD, &standard, &savedChild);
  }
  ~HeldSignals() {
    sigaction(SIGCHLD, &savedChild, nullptr);
    sigprocmask(SIG_SETMASK, &saved, nullptr);
  }
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;
};

struct Spawned {
  pid_t pid = -1;
  int error = 0;
};

// nec2c in `folder`, in a process group of its own, with the signal mask
// antcalc had before the signals were held and their default actions.
Spawned Spawn(const std::string& program, const std::string& folder, const HeldSignals& signals) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "nec2c.log",
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  posix_spawnattr_setpgroup(&attributes, 0);
  sigset_t mask = signals.saved;
  for (int signal : kEndingSignals) sigdelset(&mask, signal);
  sigdelset(&mask, SIGCHLD);
  posix_spawnattr_setsigmask(&attributes, &mask);
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int signal : kEndingSignals) sigaddset(&defaults, signal);
  sigaddset(&defaults, SIGCHLD);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGXFSZ);  // antcalc reports a size limit itself; nec2c ends by it
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  char* argv[] = {const_cast<char*>("nec2c"),     const_cast<char*>("-i"),
                  const_cast<char*>(kDeckFile),   const_cast<char*>("-o"),
                  const_cast<char*>(kOutputFile), nullptr};
  Spawned spawned;
  spawned.error = posix_spawn(&spawned.pid, program.c_str(), &actions, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return spawned;
}

// Where the private folder is made: TMPDIR, else /tmp.
std::string TemporaryBase() {
  const char* tmpdir = std::getenv("TMPDIR");
  return tmpdir != nullptr && *tmpdir != '\0' ? tmpdir : "/tmp";
}

NecFailure CannotMakeFolder(const std::string& base, int error) {
  return {.kind = NecFailureKind::Folder, .error = error, .folder = base};
}

}  // namespace

std::optional<NecFailure> NecFolderProblem() {
  const std::string base = TemporaryBase();
  struct stat info {};
  if (stat(base.c_str(), &info) != 0) return CannotMakeFolder(base, errno);
  if (!S_ISDIR(info.st_mode)) return CannotMakeFolder(base, ENOTDIR);
  if (access(base.c_str(), W_OK | X_OK) != 0) return CannotMakeFolder(base, errno);
  return std::nullopt;
}

bool Nec2cInstalled() {
  return !FindOnPath("nec2c").empty();
}

namespace {

// One deck on its way through nec2c.
struct Child {
  const std::string* deck = nullptr;
  std::string folder;
  pid_t pid = -1;
  double deadline = 0;
  bool running = false;
  bool exited = false;  // reaped, with `status`
  int status = 0;
};

// Makes the child's folder, writes its deck and starts nec2c there; a
// failure goes into `run`. With `othersRunning`, a start refused for want of
// processes (the user's process limit) is undone instead, the folder
// removed, for the deck to start when another child has ended: true then.
bool StartChild(Child& child, const std::string& program, const std::string& base,
                const HeldSignals& signals, int timeoutSeconds, NecChildRun& run,
                bool othersRunning) {
  child.folder = base + (base.back() == '/' ? "" : "/") + "antcalc-nec-XXXXXX";
  if (mkdtemp(child.folder.data()) == nullptr) {
    run.failure = CannotMakeFolder(base, errno);
    child.folder.clear();
    return false;
  }
  if (!WriteNewFile(child.folder + "/" + kDeckFile, *child.deck)) {
    run.failure = CannotMakeFolder(base, errno);
    return false;
  }
  const Spawned spawned = Spawn(program, child.folder, signals);
  if (spawned.error == EAGAIN && othersRunning) {
    RemoveFolder(child.folder);
    child.folder.clear();
    return true;
  }
  if (spawned.error != 0) {
    run.failure = {.kind = NecFailureKind::CannotStart, .error = spawned.error};
    return false;
  }
  child.pid = spawned.pid;
  child.running = true;
  child.deadline = Now() + timeoutSeconds;
  return false;
}

// Kills the child's whole group (also what nec2c, or a script in its place,
// started) and reaps it.
void StopChild(Child& child) {
  if (child.pid <= 0) return;
  kill(-child.pid, SIGKILL);
  if (!child.exited)
    while (waitpid(child.pid, &child.status, 0) < 0 && errno == EINTR) {
    }
  child.pid = -1;
  child.running = false;
}

// What an ended child gives: its output, or why none; its folder removed.
// `held` counts the bytes of the batch's outputs read so far.
void FinishChild(Child& child, const std::string& base, int timeoutSeconds, NecChildRun& run,
                 off_t& held) {
  const bool timedOut = child.running && !child.exited;
  StopChild(child);
  if (child.folder.empty()) return;
  const int status = child.status;
  bool tooLarge = false;
  if (child.exited && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    tooLarge = !ReadAll(child.folder + "/" + kOutputFile, run.output,
                        std::min(kLargestOutput, kLargestOutputs - held));
    held += static_cast<off_t>(run.output.size());
    run.ok = !tooLarge;
  }
  // nec2c does not check its writes: output without its last line ("TOTAL
  // RUN TIME") on a file system it filled is the folder's fault, not nec2c's.
  struct statvfs space {};
  const bool full =
      statvfs(child.folder.c_str(), &space) == 0 && space.f_bavail == 0 &&
      run.output.find("RUN TIME", run.output.size() < 200 ? 0 : run.output.size() - 200) ==
          std::string::npos;
  RemoveFolder(child.folder);
  child.folder.clear();
  if (run.failure.kind != NecFailureKind::None) {
    run.ok = false;  // the start failed
  } else if (timedOut) {
    run.failure = {.kind = NecFailureKind::TimedOut, .timeoutSeconds = timeoutSeconds};
  } else if (full) {
    run.ok = false;
    run.failure = CannotMakeFolder(base, ENOSPC);
  } else if (tooLarge) {
    const bool alone = kLargestOutputs - held >= kLargestOutput;
    run.failure = {.kind = alone ? NecFailureKind::OutputTooLarge : NecFailureKind::OutputsTooLarge,
                   .megabytes = static_cast<int>((alone ? kLargestOutput : kLargestOutputs) >> 20)};
  } else if (WIFSIGNALED(status)) {
    run.failure = {.kind = NecFailureKind::Signal, .signal = WTERMSIG(status)};
  } else if (!run.ok) {
    run.failure = {.kind = NecFailureKind::Status, .status = WEXITSTATUS(status)};
  }
}

// As many children at once as antcalc may use processors (taskset and
// cgroup cpusets count), at least one.
std::size_t ParallelChildren() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return std::max(1, CPU_COUNT(&allowed));
  const long processors = sysconf(_SC_NPROCESSORS_ONLN);
  return processors > 1 ? static_cast<std::size_t>(processors) : 1;
}

}  // namespace

std::vector<NecChildRun> RunNecChildren(const std::vector<std::string>& decks, int timeoutSeconds) {
  std::vector<NecChildRun> runs(decks.size());
  if (decks.empty()) return runs;
  const std::string program = FindOnPath("nec2c");
  if (program.empty()) {
    for (NecChildRun& run : runs) run.failure = {.kind = NecFailureKind::NotInstalled};
    return runs;
  }
  HeldSignals signals;
  const std::string base = TemporaryBase();
  std::vector<Child> children(decks.size());
  std::size_t most = ParallelChildren();
  std::size_t next = 0, running = 0;
  off_t held = 0;
  int signal = 0;
  while (signal == 0 && (next < decks.size() || running > 0)) {
    // Start what the free places allow; a deck that cannot start is done.
    // Where the process limit allows fewer children than processors, as
    // many run at once as could start, down to one.
    while (next < decks.size() && running < most) {
      Child& child = children[next];
      child.deck = &decks[next];
      if (StartChild(child, program, base, signals, timeoutSeconds, runs[next], running > 0)) {
        most = running;
        break;
      }
      if (child.running)
        ++running;
      else
        FinishChild(child, base, timeoutSeconds, runs[next], held);
      ++next;
    }
    if (running == 0) continue;
    // Wait for an ending child, a signal or the nearest deadline.
    double deadline = INFINITY;
    for (const Child& child : children)
      if (child.running) deadline = std::min(deadline, child.deadline);
    const double left = std::max(0.0, deadline - Now());
    timespec wait{};
    wait.tv_sec = static_cast<time_t>(left);
    wait.tv_nsec = static_cast<long>((left - static_cast<double>(wait.tv_sec)) * 1e9);
    const int arrived = left > 0 ? sigtimedwait(&signals.held, nullptr, &wait) : -1;
    if (arrived > 0 && arrived != SIGCHLD) signal = arrived;
    // Reap what ended, stop what ran out of time (EAGAIN), again on EINTR.
    const double now = Now();
    for (std::size_t i = 0; i < children.size(); ++i) {
      Child& child = children[i];
      if (!child.running) continue;
      if (waitpid(child.pid, &child.status, WNOHANG) == child.pid) child.exited = true;
      if (child.exited || now >= child.deadline) {
        FinishChild(child, base, timeoutSeconds, runs[i], held);
        --running;
      }
    }
  }
  if (signal != 0) {
    // Nothing is left behind: every child stopped, every folder removed.
    for (std::size_t i = 0; i < children.size(); ++i) {
      if (children[i].running || !children[i].folder.empty()) {
        children[i].running = false;
        StopChild(children[i]);
        RemoveFolder(children[i].folder);
        children[i].folder.clear();
      }
      runs[i] = NecChildRun{};
      runs[i].signal = signal;
    }
  }
  return runs;
}

NecChildRun RunNecChild(const std::string& deck, int timeoutSeconds) {
  return RunNecChildren({deck}, timeoutSeconds).front();
}

}  // namespace antcalc
