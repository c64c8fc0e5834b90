#include "terminal/terminal_session.h"

#include <fcntl.h>
#include <langinfo.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

#include "terminal/ncurses_wide.h"

namespace antcalc {

namespace {

// Signals reach the front end through a pipe: the handler only writes the
// signal number, the wait for a key reads it and acts outside the handler.
int signalPipe[2] = {-1, -1};
constexpr int kCaughtSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGWINCH};
struct sigaction savedActions[std::size(kCaughtSignals)];
struct sigaction savedPipeAction;

extern "C" void NoteSignal(int signal) {
  const int savedErrno = errno;
  const auto byte = static_cast<unsigned char>(signal);
  [[maybe_unused]] ssize_t written = write(signalPipe[1], &byte, 1);
  errno = savedErrno;
}

void InstallSignals() {
  if (pipe(signalPipe) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  for (int fd : signalPipe) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < std::size(kCaughtSignals); ++i)
    sigaction(kCaughtSignals[i], &action, &savedActions[i]);
  // The printer channel needs EPIPE from a write, not the end of the program.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, &savedPipeAction);
}

void UninstallSignals() {
  for (std::size_t i = 0; i < std::size(kCaughtSignals); ++i)
    sigaction(kCaughtSignals[i], &savedActions[i], nullptr);
  sigaction(SIGPIPE, &savedPipeAction, nullptr);
  for (int& fd : signalPipe) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
}

// ncurses writes UTF-8 only under a UTF-8 locale; the screen holds box
// drawing and umlauts whatever the user's locale says.
void UseUtf8Locale() {
  std::setlocale(LC_ALL, "");
  const std::string_view codeset = nl_langinfo(CODESET);
  if (codeset != "UTF-8") std::setlocale(LC_CTYPE, "C.UTF-8");
}

// Raw mode, on top of what ncurses sets: every byte as typed, nothing
// interpreted by the terminal driver.
void SetRawMode() {
  raw();     // no line editing; Ctrl-C, Ctrl-S, Ctrl-Z and Ctrl-V arrive as bytes
  noecho();  // the console echoes what it accepts
  nonl();    // Enter arrives as CR; no CR/LF mapping on output
  intrflush(stdscr, FALSE);
  keypad(stdscr, FALSE);  // keys are decoded here from the bytes, not by ncurses
  struct termios t {};
  if (tcgetattr(STDIN_FILENO, &t) != 0) return;
  t.c_iflag &= ~static_cast<tcflag_t>(ISTRIP | INLCR | IGNCR | ICRNL);  // 8-bit bytes as typed
  t.c_cflag = (t.c_cflag & ~static_cast<tcflag_t>(CSIZE)) | CS8;
  t.c_cc[VMIN] = 1;  // a read returns as soon as one byte is there
  t.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &t);
  def_prog_mode();  // ncurses goes back to this mode after a suspend
}

bool HasCapability(const char* name) {
  const char* value = tigetstr(name);
  return value != nullptr && value != reinterpret_cast<const char*>(-1);
}

}  // namespace

TerminalSession::TerminalSession() {
  UseUtf8Locale();
  termiosSaved_ = tcgetattr(STDIN_FILENO, &savedTermios_) == 0;
  // Before newterm, so ncurses keeps its own handlers off these signals.
  InstallSignals();
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) {
    UninstallSignals();
    const char* term = std::getenv("TERM");
    throw TerminalUnavailable(std::string("das Terminal „") + (term ? term : "") +
                              "“ ist unbekannt (TERM prüfen).");
  }
  screen_ = screen;
  active_ = true;
  if (!HasCapability("cup")) {
    Restore();
    throw TerminalUnavailable(
        "dieses Terminal kann den Cursor nicht setzen (TERM prüfen, z.B. xterm-256color).");
  }
  alternateScreen_ = HasCapability("smcup");
  SetRawMode();
  typeahead(-1);  // always finish an update, even with keys waiting
  idlok(stdscr, TRUE);
  scrollok(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  curs_set(1);
}

TerminalSession::~TerminalSession() {
  Restore();
}

void TerminalSession::Restore() {
  if (!active_) return;
  active_ = false;
  endwin();  // leaves the alternate screen, shows the cursor, resets colours
  delscreen(static_cast<SCREEN*>(screen_));
  screen_ = nullptr;
  if (termiosSaved_) tcsetattr(STDIN_FILENO, TCSANOW, &savedTermios_);
  UninstallSignals();
  // Without an alternate screen the last screen stays and the cursor is on
  // its bottom row: what is printed next starts on a line of its own.
  if (!alternateScreen_) {
    std::fputs("\n", stdout);
    std::fflush(stdout);
  }
}

int TerminalSession::SignalFd() const {
  return signalPipe[0];
}

}  // namespace antcalc
