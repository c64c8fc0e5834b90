#include "terminal/held_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iterator>

#include "terminal/crash_signals.h"

namespace antcalc {

namespace {

// The signals that end the program while the terminal is held, and the
// suspend key's.
constexpr int kHeldSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP};
// A write to the terminal at a time, small enough that a signal is answered
// soon on a slow link.
constexpr std::size_t kWriteChunk = 1024;

// A crash while the terminal is held gives its modes back.
int crashFd = -1;
struct termios crashTermios {};

void RestoreModes() {
  if (crashFd >= 0) tcsetattr(crashFd, TCSANOW, &crashTermios);
}

void CatchCrashes(int fd, const struct termios& modes) {
  crashFd = fd;
  crashTermios = modes;
  CatchCrashSignals(RestoreModes);
}

void ForgetCrashes() {
  ReleaseCrashSignals();
  crashFd = -1;
}

}  // namespace

HeldTerminal::HeldTerminal() {
  // The terminal standard output writes to, opened again for reading its
  // answers whatever standard input is; only where it is the session's
  // controlling terminal, whose answers come to this program.
  const char* name = isatty(STDOUT_FILENO) ? ttyname(STDOUT_FILENO) : nullptr;
  if (name == nullptr) return;
  const int fd = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  if (tcgetsid(fd) != getsid(0) || tcgetattr(fd, &saved_) != 0) {
    close(fd);
    return;
  }
  // The signals the caller does not ignore are held and read from a
  // descriptor, beside the terminal's answers.
  sigset_t held;
  sigemptyset(&held);
  for (const int signal : kHeldSignals) {
    struct sigaction current {};
    sigaction(signal, nullptr, &current);
    if (current.sa_handler != SIG_IGN) sigaddset(&held, signal);
  }
  sigprocmask(SIG_BLOCK, &held, &savedMask_);
  signalFd_ = signalfd(-1, &held, SFD_CLOEXEC | SFD_NONBLOCK);
  if (signalFd_ < 0) {
    sigprocmask(SIG_SETMASK, &savedMask_, nullptr);
    close(fd);
    return;
  }
  fd_ = fd;
  held_ = saved_;
  // The answers arrive byte by byte and are not shown; typed keys neither.
  // ISIG stays: Ctrl-C and Ctrl-Z keep their meaning, as held signals.
  held_.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
  held_.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | ISTRIP);
  held_.c_cc[VMIN] = 1;
  held_.c_cc[VTIME] = 0;
  CatchCrashes(fd_, saved_);
  tcsetattr(fd_, TCSANOW, &held_);
}

HeldTerminal::~HeldTerminal() {
  Release();
}

// Ctrl-Z: the terminal given back while the program is stopped, held
// again when it goes on.
void HeldTerminal::Suspend() {
  tcsetattr(fd_, TCSANOW, &saved_);
  std::fflush(stdout);
  struct sigaction standard {
  }, before{};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  sigaction(SIGTSTP, &standard, &before);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, SIGTSTP);
  raise(SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);  // stops here until SIGCONT
  sigprocmask(SIG_BLOCK, &only, nullptr);
  sigaction(SIGTSTP, &before, nullptr);
  tcsetattr(fd_, TCSANOW, &held_);
}

// Reads the signals that arrived: false once an ending one did.
bool HeldTerminal::TakeSignals() {
  signalfd_siginfo info{};
  while (read(signalFd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
    if (static_cast<int>(info.ssi_signo) == SIGTSTP)
      Suspend();
    else if (signal_ == 0)
      signal_ = static_cast<int>(info.ssi_signo);
  }
  return signal_ == 0;
}

// A loop of its own rather than system/WriteAll: before each write it polls
// the signal pipe beside the terminal, so that an ending signal stops the
// picture at once, and it waits on a terminal that takes no more for now
// (EAGAIN) instead of failing.
bool HeldTerminal::Write(std::string_view bytes) {
  if (fd_ < 0 || signal_ != 0) return false;
  std::fflush(stdout);
  while (!bytes.empty()) {
    pollfd fds[2] = {{STDOUT_FILENO, POLLOUT, 0}, {signalFd_, POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if ((fds[1].revents & POLLIN) && !TakeSignals()) return false;
    if (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) return false;
    if (!(fds[0].revents & POLLOUT)) continue;
    const ssize_t n = write(STDOUT_FILENO, bytes.data(), std::min(bytes.size(), kWriteChunk));
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool HeldTerminal::Read(std::string& bytes, int waitMs) {
  if (fd_ < 0 || signal_ != 0) return false;
  pollfd fds[2] = {{fd_, POLLIN, 0}, {signalFd_, POLLIN, 0}};
  const int ready = poll(fds, 2, waitMs);
  if (ready < 0) return errno == EINTR;
  if ((fds[1].revents & POLLIN) && !TakeSignals()) return false;
  if (fds[0].revents & POLLIN) {
    char buffer[512];
    const ssize_t n = read(fd_, buffer, sizeof buffer);
    if (n <= 0) return n < 0 && errno == EINTR;
    bytes.append(buffer, static_cast<std::size_t>(n));
  } else if (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) {
    return false;
  }
  return true;
}

void HeldTerminal::Release() {
  if (fd_ < 0) return;
  // Keys typed meanwhile were never meant for the shell after it, nor
  // answers that came too late.
  tcflush(fd_, TCIFLUSH);
  tcsetattr(fd_, TCSANOW, &saved_);
  ForgetCrashes();
  close(signalFd_);
  signalFd_ = -1;
  // A signal that came and was not read yet now does what it would have.
  sigprocmask(SIG_SETMASK, &savedMask_, nullptr);
  close(fd_);
  fd_ = -1;
}

}  // namespace antcalc
