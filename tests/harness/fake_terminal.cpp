#include "harness/fake_terminal.h"

#include <time.h>

#include <algorithm>
#include <utility>

namespace antcalc::harness {

namespace {

constexpr std::string_view kDeviceAttributesQuery = "\x1b[c";
constexpr std::string_view kStringTerminator = "\x1b\\";

}  // namespace

TerminalAnswers Xterm379Vt340() {
  // Silent on the kitty query and on CSI 16 t and CSI 14 t.
  return {"xterm 379 -ti vt340",
          "\x1bP>|XTerm(379)\x1b\\"
          "\x1b[?2;0;1000;800S"
          "\x1b[?63;1;2;4;6;9;15;16;22;28c"};
}

TerminalAnswers Kitty0265() {
  return {"kitty 0.26.5",
          "\x1b_Gi=31;OK\x1b\\"
          "\x1b[6;20;9t"
          "\x1b[?62;c"};
}

TerminalAnswers Tmux() {
  return {"tmux 3.3a", "\x1bP>|tmux 3.3a\x1b\\\x1b[?1;2c"};
}

TerminalAnswers SilentTerminal() {
  return {"a terminal that never answers", ""};
}

FakeTerminal StartOnFakeTerminal(const char* binary, TerminalAnswers answers, PtySize size) {
  FakeTerminal terminal;
  terminal.answers = std::move(answers);
  terminal.screen = TerminalModel(size.columns, size.rows);
  terminal.session = Spawn(binary, size, terminal.answers.term.c_str());
  return terminal;
}

bool ReadOutput(FakeTerminal& terminal, int timeoutMs) {
  // Wake up in time for the next answer that is due.
  const long long now = MonotonicMs();
  int wait = timeoutMs;
  for (const long long at : terminal.answerAt)
    wait = static_cast<int>(std::clamp<long long>(at - now, 0, wait));
  const std::size_t before = terminal.output.size();
  const bool open = ReadSome(terminal.session, terminal.output, wait);
  terminal.screen.Feed(std::string_view(terminal.output).substr(before));
  // A query may have been split between two reads.
  const std::size_t overlap = kDeviceAttributesQuery.size() - 1;
  std::size_t from = terminal.scanned > overlap ? terminal.scanned - overlap : 0;
  for (std::size_t at = terminal.output.find(kDeviceAttributesQuery, from); at != std::string::npos;
       at = terminal.output.find(kDeviceAttributesQuery, from)) {
    terminal.asked = true;
    ++terminal.queries;
    if (!terminal.answers.replies.empty())
      terminal.answerAt.push_back(MonotonicMs() + terminal.answers.delayMs);
    from = at + kDeviceAttributesQuery.size();
  }
  terminal.scanned = terminal.output.size();
  while (open && !terminal.answerAt.empty() && terminal.answerAt.front() <= MonotonicMs()) {
    Type(terminal.session, terminal.answers.replies);
    terminal.answerAt.erase(terminal.answerAt.begin());
  }
  return open;
}

long long MonotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

ByteSpan FindSixelImage(std::string_view bytes, std::size_t from) {
  for (std::size_t at = bytes.find("\x1bP", from); at != std::string_view::npos;
       at = bytes.find("\x1bP", at + 2)) {
    std::size_t i = at + 2;
    while (i < bytes.size() && ((bytes[i] >= '0' && bytes[i] <= '9') || bytes[i] == ';')) ++i;
    if (i == bytes.size() || bytes[i] != 'q') continue;
    ByteSpan span{at};
    const std::size_t end = bytes.find(kStringTerminator, i);
    if (end != std::string_view::npos) span.end = end + kStringTerminator.size();
    return span;
  }
  return {};
}

ByteSpan FindKittyImage(std::string_view bytes, std::size_t from) {
  ByteSpan span{bytes.find("\x1b_Ga=T", from)};
  if (span.begin == std::string_view::npos) return span;
  // Every chunk but the last says m=1; the last one m=0.
  for (std::size_t chunk = span.begin; chunk != std::string_view::npos;
       chunk = bytes.find("\x1b_G", chunk + 3)) {
    const std::size_t end = bytes.find(kStringTerminator, chunk);
    if (end == std::string_view::npos) break;
    const std::string_view header =
        bytes.substr(chunk, std::min(bytes.find(';', chunk), end) - chunk);
    if (header.find("m=0") != std::string_view::npos) {
      span.end = end + kStringTerminator.size();
      break;
    }
  }
  return span;
}

int BrailleCells(const TerminalModel& screen) {
  int count = 0;
  for (int row = 0; row < screen.Rows(); ++row)
    for (int column = 0; column < screen.Columns(); ++column) {
      const char32_t c = screen.At(column, row);
      count += c >= U'\u2800' && c <= U'\u28FF';
    }
  return count;
}

bool ScreenShows(const TerminalModel& screen, std::string_view text) {
  for (int row = 0; row < screen.Rows(); ++row)
    if (screen.Row(row).find(text) != std::string::npos) return true;
  return false;
}

}  // namespace antcalc::harness
