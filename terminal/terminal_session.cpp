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

#include "terminal/crash_signals.h"
#include "terminal/ncurses_wide.h"
#include "text/shown_argument.h"

#include <term.h>

namespace antcalc {

namespace {

// Signals reach the front end through a pipe: the handler only writes the
// signal number, the wait for a key reads it and acts outside the handler.
int signalPipe[2] = {-1, -1};
// SIGINT is Ctrl-Break, SIGWINCH a resize; every other one whose default
// ends the process ends the program once the terminal is given back, with
// the signal's own status. SIGPIPE and SIGXFSZ are ignored (see
// InstallSignals), SIGKILL and SIGSTOP cannot be caught, and the real-time
// signals are caught too (see ForEachCaughtSignal).
constexpr int kCaughtSignals[] = {
    SIGINT,    SIGTERM, SIGHUP,  SIGWINCH,  SIGQUIT, SIGUSR1,
    SIGUSR2,   SIGALRM, SIGXCPU, SIGVTALRM, SIGPROF, SIGIO,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};

template <typename Action>
void ForEachCaughtSignal(Action action) {
  for (int signal : kCaughtSignals) action(signal);
#ifdef SIGRTMIN
  // What the C library keeps for itself lies below SIGRTMIN.
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) action(signal);
#endif
}

// The actions found on the signals, by number, given back at the end.
struct sigaction savedActions[NSIG];
struct sigaction savedPipeAction;
struct sigaction savedFileSizeAction;

// A crash cannot go through the pipe: its handler gives the terminal back
// itself (crash_signals).
char resetBytes[256];  // leave the alternate screen, show the cursor, plain colours
std::size_t resetLength = 0;
struct termios crashTermios {};
bool crashTermiosSaved = false;

int CollectResetByte(int c) {
  if (resetLength < sizeof resetBytes) resetBytes[resetLength++] = static_cast<char>(c);
  return c;
}

void ResetOnCrash() {
  [[maybe_unused]] ssize_t written = write(STDOUT_FILENO, resetBytes, resetLength);
  if (crashTermiosSaved) tcsetattr(STDIN_FILENO, TCSANOW, &crashTermios);
}

// The sequences that give the screen back, from terminfo, ready for a crash.
void PrepareCrashReset(const struct termios* saved) {
  resetLength = 0;
  for (const char* name : {"sgr0", "cnorm", "rmcup"}) {
    const char* value = tigetstr(name);
    if (value != nullptr && value != reinterpret_cast<const char*>(-1))
      tputs(value, 1, CollectResetByte);
  }
  crashTermiosSaved = saved != nullptr;
  if (saved) crashTermios = *saved;
  CatchCrashSignals(ResetOnCrash);
}

extern "C" void NoteSignal(int signal) {
  const int savedErrno = errno;
  const auto byte = static_cast<unsigned char>(signal);
  [[maybe_unused]] ssize_t written = write(signalPipe[1], &byte, 1);
  errno = savedErrno;
}

void InstallSignals() {
  if (pipe2(signalPipe, O_NONBLOCK | O_CLOEXEC) != 0)
    throw std::system_error(errno, std::generic_category(), "pipe");
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ForEachCaughtSignal([&](int signal) { sigaction(signal, &action, &savedActions[signal]); });
  // The printer channel needs EPIPE and EFBIG from a write, not the end of
  // the program.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, &savedPipeAction);
  sigaction(SIGXFSZ, &ignore, &savedFileSizeAction);
}

void UninstallSignals() {
  ForEachCaughtSignal([](int signal) { sigaction(signal, &savedActions[signal], nullptr); });
  sigaction(SIGPIPE, &savedPipeAction, nullptr);
  sigaction(SIGXFSZ, &savedFileSizeAction, nullptr);
  for (int& fd : signalPipe) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
}

// ncurses writes UTF-8 only under a UTF-8 locale; the screen holds box
// drawing and umlauts whatever the user's locale says.
void UseUtf8Locale() {
  if (std::string_view(nl_langinfo(CODESET)) == "UTF-8") return;  // main has set it up
  std::setlocale(LC_CTYPE, "");  // only the character set: numbers keep their point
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

const char* TermName() {
  const char* term = std::getenv("TERM");
  return term != nullptr ? term : "";
}

void RequireTermName() {
  if (*TermName() == '\0')
    throw TerminalUnavailable(
        "TERM ist nicht gesetzt (Terminaltyp angeben, z.B. TERM=xterm-256color).");
}

const char* const kCannotPlaceCursor =
    "dieses Terminal kann den Cursor nicht setzen (TERM prüfen).";

// Why ncurses refused the terminal: not in the terminal database, or known
// and unable to place the cursor.
TerminalUnavailable RefusalOf() {
  int error = 0;
  if (setupterm(TermName(), STDOUT_FILENO, &error) != OK)
    return TerminalUnavailable(std::string("das Terminal „") + ShownArgument(TermName(), 32) +
                               "“ ist unbekannt (TERM prüfen).");
  del_curterm(cur_term);
  return TerminalUnavailable(kCannotPlaceCursor);
}

}  // namespace

TerminalSession::TerminalSession() {
  UseUtf8Locale();
  RequireTermName();
  termiosSaved_ = tcgetattr(STDIN_FILENO, &savedTermios_) == 0;
  // Before newterm, so ncurses keeps its own handlers off these signals.
  InstallSignals();
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) {
    UninstallSignals();
    throw RefusalOf();
  }
  // A terminal that cannot place the cursor is refused before anything is
  // written to it: newterm only buffers its set-up sequences, and the
  // screen is left as it is, never flushed, as the program ends.
  if (!HasCapability("cup")) {
    UninstallSignals();
    if (termiosSaved_) tcsetattr(STDIN_FILENO, TCSANOW, &savedTermios_);
    throw TerminalUnavailable(kCannotPlaceCursor);
  }
  screen_ = screen;
  active_ = true;
  alternateScreen_ = HasCapability("smcup");
  PrepareCrashReset(termiosSaved_ ? &savedTermios_ : nullptr);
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
  ReleaseCrashSignals();
  endwin();  // leaves the alternate screen, shows the cursor, resets colours
  // Without an alternate screen the last screen stays as it is, and what is
  // printed next (a fault line, "^C") goes where the program's cursor was;
  // endwin left the cursor on the bottom row.
  if (!alternateScreen_ && exitRow_ >= 0) {
    putp(tiparm(tigetstr("cup"), exitRow_, exitColumn_));
    std::fflush(stdout);
  }
  delscreen(static_cast<SCREEN*>(screen_));
  screen_ = nullptr;
  if (termiosSaved_) tcsetattr(STDIN_FILENO, TCSANOW, &savedTermios_);
  UninstallSignals();
}

int TerminalSession::SignalFd() const {
  return signalPipe[0];
}

}  // namespace antcalc
