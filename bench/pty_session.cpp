#include "pty_session.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace antcalc::bench {

PtySession Spawn(const char* path, int columns, int rows) {
  struct winsize size {};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(rows);
  PtySession session;
  session.pid = forkpty(&session.master, nullptr, nullptr, &size);
  if (session.pid < 0) throw std::runtime_error("forkpty failed");
  if (session.pid == 0) {
    setenv("TERM", "xterm-256color", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    execl(path, path, static_cast<char*>(nullptr));
    std::perror(path);
    _exit(127);
  }
  return session;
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
  if (session.pid > 0) waitpid(session.pid, &status, 0);
  session.pid = -1;
  return status;
}

}  // namespace antcalc::bench
