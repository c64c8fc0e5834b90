#include "harness/pty_session.h"

#include <sys/ioctl.h>

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace antcalc::harness {

namespace {

constexpr int kHangUpGraceMs = 3000;

}  // namespace

PtySession Spawn(const char* path, PtySize size, const char* term) {
  struct winsize window {};
  window.ws_col = static_cast<unsigned short>(size.columns);
  window.ws_row = static_cast<unsigned short>(size.rows);
  window.ws_xpixel = static_cast<unsigned short>(size.pixelWidth);
  window.ws_ypixel = static_cast<unsigned short>(size.pixelHeight);
  PtySession session;
  session.pid = forkpty(&session.master, nullptr, nullptr, &window);
  if (session.pid < 0) throw std::runtime_error("forkpty failed");
  if (session.pid == 0) {
    setenv("TERM", term, 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    execl(path, path, static_cast<char*>(nullptr));
    std::perror(path);
    _exit(127);
  }
  return session;
}

PtySession Spawn(const char* path, int columns, int rows) {
  return Spawn(path, PtySize{columns, rows});
}

bool ReadSome(PtySession& session, std::string& out, int timeoutMs) {
  pollfd fd{session.master, POLLIN, 0};
  const int ready = poll(&fd, 1, timeoutMs);
  if (ready <= 0) return ready == 0 || errno == EINTR;
  char buffer[65536];
  const ssize_t count = read(session.master, buffer, sizeof buffer);
  if (count <= 0) return false;  // EIO: the program closed the terminal
  out.append(buffer, static_cast<std::size_t>(count));
  return true;
}

void Type(PtySession& session, std::string_view keys) {
  if (write(session.master, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size()))
    throw std::runtime_error("typing failed");
}

int Finish(PtySession& session) {
  int status = 0;
  if (session.master >= 0) close(session.master);
  session.master = -1;
  if (session.pid > 0) {
    bool ended = false;
    for (int waited = 0; waited < kHangUpGraceMs && !ended; waited += 10) {
      ended = waitpid(session.pid, &status, WNOHANG) == session.pid;
      if (!ended) {
        const timespec pause{0, 10'000'000};
        nanosleep(&pause, nullptr);
      }
    }
    if (!ended) {
      kill(session.pid, SIGKILL);
      waitpid(session.pid, &status, 0);
    }
  }
  session.pid = -1;
  return status;
}

void Resize(PtySession& session, PtySize size) {
  winsize window{};
  window.ws_col = static_cast<unsigned short>(size.columns);
  window.ws_row = static_cast<unsigned short>(size.rows);
  window.ws_xpixel = static_cast<unsigned short>(size.pixelWidth);
  window.ws_ypixel = static_cast<unsigned short>(size.pixelHeight);
  ioctl(session.master, TIOCSWINSZ, &window);
}

}  // namespace antcalc::harness
