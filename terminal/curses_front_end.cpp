#include "terminal/curses_front_end.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string_view>
#include <system_error>

#include "console/program_end.h"
#include "terminal/terminal_colors.h"
#include "text/cp437.h"

namespace antcalc {

namespace {

// The wait for a key after a lone ESC or the start of a sequence.
constexpr int kSequenceWaitMs = 25;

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

bool IsBlank(std::uint8_t character) {
  return character == ' ' || character == 0;
}

// Splits a notice into lines of at most `width` characters at blanks.
std::vector<std::wstring> WrapText(const std::vector<std::wstring>& paragraphs, int width) {
  std::vector<std::wstring> lines;
  const auto limit = static_cast<std::size_t>(std::max(width, 1));
  for (const std::wstring& paragraph : paragraphs) {
    std::wstring line;
    std::size_t start = 0;
    while (start < paragraph.size()) {
      std::size_t end = paragraph.find(L' ', start);
      if (end == std::wstring::npos) end = paragraph.size();
      std::wstring word = paragraph.substr(start, end - start).substr(0, limit);
      start = end + 1;
      if (!line.empty() && line.size() + 1 + word.size() > limit) {
        lines.push_back(line);
        line.clear();
      }
      line += line.empty() ? word : L" " + word;
    }
    lines.push_back(line);
  }
  return lines;
}

void ToCchar(const Cell& cell, const Rendition& r, short pair, cchar_t& out) {
  attr_t attributes = A_NORMAL;
  if (r.bold) attributes |= A_BOLD;
  if (r.blink) attributes |= A_BLINK;
  if (r.reverse) attributes |= A_REVERSE;
  wchar_t text[2] = {L' ', L'\0'};
  if (!IsBlank(cell.character)) {
    const auto glyph = static_cast<wchar_t>(Cp437ToUnicode(cell.character));
    text[0] = wcwidth(glyph) == 1 ? glyph : L'?';
  }
  setcchar(&out, text, attributes, pair, nullptr);
}

}  // namespace

CursesFrontEnd::CursesFrontEnd() {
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
  if (has_colors()) {
    start_color();
    colors_ = COLORS >= 8;
    colorCount_ = COLORS >= 16 ? 16 : 8;
  }
  tooSmall_ = LINES < kScreenRows || COLS < kScreenColumns;
}

CursesFrontEnd::~CursesFrontEnd() {
  Restore();
}

void CursesFrontEnd::Restore() {
  if (!active_) return;
  RemovePicture();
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

bool CursesFrontEnd::HasColors() {
  return colors_;
}

void CursesFrontEnd::Present(const ScreenBuffer& screen) {
  shown_ = screen;
  if (picture_ || imageShown_) RemovePicture();
  if (active_) Draw();
}

void CursesFrontEnd::Draw() {
  if (!restingChosen_) ChooseRestingColors();
  if (tooSmall_) {
    DrawNotice();
  } else if (picture_) {
    DrawPicture();
    return;
  } else {
    DrawScreen();
  }
  wrefresh(stdscr);
}

// ncurses returns to pair 0 after every update, so making pair 0 the
// screen's prevailing colours saves a colour change around nearly every
// echoed key, and lets blank areas be cleared with erase sequences.
void CursesFrontEnd::ChooseRestingColors() {
  restingChosen_ = true;
  if (!colors_) return;
  int backgrounds[8] = {};
  for (const auto& row : shown_.cells)
    for (const Cell& cell : row) ++backgrounds[(cell.attribute >> 4) & 7];
  const int background =
      static_cast<int>(std::max_element(backgrounds, backgrounds + 8) - backgrounds);
  int foregrounds[16] = {};
  for (const auto& row : shown_.cells)
    for (const Cell& cell : row)
      if (!IsBlank(cell.character) && ((cell.attribute >> 4) & 7) == background)
        ++foregrounds[cell.attribute & 0x0F];
  int foreground = static_cast<int>(std::max_element(foregrounds, foregrounds + 16) - foregrounds);
  if (foregrounds[foreground] == 0) foreground = 7;
  const Rendition r =
      RenditionFor(static_cast<std::uint8_t>((background << 4) | foreground), colorCount_, false);
  resting_ = {r.foreground, r.background};
  assume_default_colors(resting_.foreground, resting_.background);
  pairs_.assign(1, resting_);
}

short CursesFrontEnd::PairFor(short foreground, short background) {
  for (std::size_t i = 0; i < pairs_.size(); ++i)
    if (pairs_[i].foreground == foreground && pairs_[i].background == background)
      return static_cast<short>(i);
  if (static_cast<int>(pairs_.size()) >= COLOR_PAIRS) return 0;
  const auto pair = static_cast<short>(pairs_.size());
  init_pair(pair, foreground, background);
  pairs_.push_back({foreground, background});
  return pair;
}

Rendition CursesFrontEnd::LookOf(const Cell& cell) const {
  const bool blank = IsBlank(cell.character);
  Rendition r = RenditionFor(cell.attribute, colors_ ? colorCount_ : 0, blank);
  // A blank's foreground is never seen: give it the resting one, so blanks
  // on the prevailing background are pair 0.
  if (colors_ && blank) r.foreground = resting_.foreground;
  return r;
}

void CursesFrontEnd::DrawScreen() {
  cchar_t line[kScreenColumns];
  for (int row = 0; row < kScreenRows; ++row) {
    for (int column = 0; column < kScreenColumns; ++column) {
      const Cell& cell = shown_.At(column, row);
      const Rendition r = LookOf(cell);
      ToCchar(cell, r, colors_ ? PairFor(r.foreground, r.background) : 0, line[column]);
    }
    mvwadd_wchnstr(stdscr, row, 0, line, kScreenColumns);
  }
  // Beyond the 80 x 25 grid the terminal stays black, like a monitor's border.
  if (COLS > kScreenColumns || LINES > kScreenRows) {
    const Cell black{' ', 0x00};
    const Rendition r = LookOf(black);
    cchar_t border;
    ToCchar(black, r, colors_ ? PairFor(r.foreground, r.background) : 0, border);
    for (int row = 0; row < LINES; ++row)
      for (int column = row < kScreenRows ? kScreenColumns : 0; column < COLS; ++column)
        mvwadd_wch(stdscr, row, column, &border);
  }
  wmove(stdscr, std::clamp(shown_.cursorRow, 0, kScreenRows - 1),
        std::clamp(shown_.cursorColumn, 0, kScreenColumns - 1));
}

void CursesFrontEnd::DrawNotice() {
  werase(stdscr);
  const std::wstring size =
      L"(jetzt " + std::to_wstring(COLS) + L" × " + std::to_wstring(LINES) + L")";
  const std::vector<std::wstring> lines =
      WrapText({L"Das Fenster ist zu klein: antcalc braucht 80 × 25 Zeichen.",
                L"Bitte das Fenster vergrößern.", size},
               COLS);
  const int shown = std::min(static_cast<int>(lines.size()), LINES);
  const int top = (LINES - shown) / 2;
  for (int i = 0; i < shown; ++i) {
    const int width = static_cast<int>(lines[i].size());
    mvwaddnwstr(stdscr, top + i, std::max((COLS - width) / 2, 0), lines[i].c_str(),
                std::min(width, COLS));
  }
}

void CursesFrontEnd::Resize() {
  struct winsize size {};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
    resizeterm(size.ws_row, size.ws_col);
  tooSmall_ = LINES < kScreenRows || COLS < kScreenColumns;
  // The terminal may have moved or cut what it showed: draw it all again,
  // an image too (a kitty image outlives a clear, so it goes first).
  HideImage();
  clearok(curscr, TRUE);
  Draw();
}

// Reads what the terminal has sent and decodes it into the queue. Returns
// false when Ctrl-C was among the keys.
bool CursesFrontEnd::ReadKeys() {
  char bytes[256];
  const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
  if (count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN)) {
    // The terminal is gone: end as if it had hung up.
    throw ProgramEnd{128 + SIGHUP, "", SIGHUP};
  }
  if (count < 0) return true;
  std::vector<KeyEvent> keys;
  DecodeKeys(decoder_, std::string_view(bytes, static_cast<std::size_t>(count)), keys);
  for (const KeyEvent& key : keys) {
    if (key == KeyEvent::Break()) return false;
    queue_.push_back(key);
  }
  return true;
}

// Keys that arrived among the terminal's replies to a query.
void CursesFrontEnd::TakeKeyBytes(std::string_view bytes) {
  std::vector<KeyEvent> keys;
  DecodeKeys(decoder_, bytes, keys);
  queue_.insert(queue_.end(), keys.begin(), keys.end());
}

KeyEvent CursesFrontEnd::WaitForKey(const ScreenBuffer& screen) {
  Present(screen);
  return NextKey();
}

KeyEvent CursesFrontEnd::WaitForKeyOnPicture(const Picture& picture) {
  if (!probed_) ProbeGraphics();
  picture_ = &picture;
  if (active_) Draw();
  KeyEvent key = NextKey();
  // The picture stays on the terminal until the text screen replaces it.
  picture_ = nullptr;
  return key;
}

KeyEvent CursesFrontEnd::NextKey() {
  for (;;) {
    if (!tooSmall_ && !queue_.empty()) {
      const KeyEvent key = queue_.front();
      queue_.pop_front();
      return key;
    }
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {signalPipe[0], POLLIN, 0}};
    const int ready = poll(fds, 2, AwaitingMore(decoder_) ? kSequenceWaitMs : -1);
    if (ready < 0) {
      if (errno == EINTR) continue;
      throw std::system_error(errno, std::generic_category(), "poll");
    }
    if (ready == 0) {
      std::vector<KeyEvent> keys;
      FlushKeys(decoder_, keys);
      queue_.insert(queue_.end(), keys.begin(), keys.end());
      continue;
    }
    if (fds[1].revents & POLLIN) {
      unsigned char signals[16];
      const ssize_t count = read(signalPipe[0], signals, sizeof signals);
      for (ssize_t i = 0; i < count; ++i) {
        const int signal = signals[i];
        if (signal == SIGWINCH) Resize();
        // Ctrl-Break comes at once, ahead of keys typed before it.
        if (signal == SIGINT) {
          queue_.clear();
          return KeyEvent::Break();
        }
        if (signal == SIGTERM || signal == SIGHUP) throw ProgramEnd{128 + signal, "", signal};
      }
    }
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
      if (!ReadKeys()) {
        queue_.clear();
        return KeyEvent::Break();
      }
    }
  }
}

}  // namespace antcalc
