#include "terminal/terminal_graphics.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace antcalc {

namespace {

constexpr char kEsc = '\x1b';

std::vector<int> Numbers(std::string_view parameters) {
  std::vector<int> numbers;
  while (!parameters.empty()) {
    int value = 0;
    auto [end, error] =
        std::from_chars(parameters.data(), parameters.data() + parameters.size(), value);
    numbers.push_back(error == std::errc() ? value : -1);
    std::size_t next = parameters.find(';');
    if (next == std::string_view::npos) break;
    parameters.remove_prefix(next + 1);
  }
  return numbers;
}

// A CSI reply: ESC [ parameters final. The parameters may begin with '?'.
void TakeCsiReply(std::string_view parameters, char final, TerminalGraphics& graphics) {
  bool question = !parameters.empty() && parameters.front() == '?';
  if (question) parameters.remove_prefix(1);
  std::vector<int> n = Numbers(parameters);
  if (question && final == 'c') {
    graphics.answered = true;
    ++graphics.attributeReplies;
    for (std::size_t i = 1; i < n.size(); ++i)
      if (n[i] == 4) graphics.sixel = true;
  } else if (question && final == 'S' && n.size() >= 4 && n[0] == 2 && n[1] == 0) {
    graphics.sixelWidth = n[2];
    graphics.sixelHeight = n[3];
  } else if (!question && final == 't' && n.size() >= 3 && n[0] == 6) {
    graphics.cellHeight = n[1];
    graphics.cellWidth = n[2];
  } else if (!question && final == 't' && n.size() >= 3 && n[0] == 4) {
    graphics.windowHeight = n[1];
    graphics.windowWidth = n[2];
  }
}

// One hexadecimal colour component of 1 to 4 digits, as 0-255.
std::optional<std::uint8_t> ColorComponent(std::string_view digits) {
  if (digits.empty() || digits.size() > 4) return std::nullopt;
  unsigned value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  const unsigned most = (1u << (4 * digits.size())) - 1;
  return static_cast<std::uint8_t>((value * 255 + most / 2) / most);
}

// "rgb:RRRR/GGGG/BBBB", each component of 1 to 4 digits.
std::optional<Rgb> ColorValue(std::string_view value) {
  if (!value.starts_with("rgb:")) return std::nullopt;
  value.remove_prefix(4);
  const std::size_t slash1 = value.find('/');
  const std::size_t slash2 = value.find('/', slash1 == std::string_view::npos ? 0 : slash1 + 1);
  if (slash1 == std::string_view::npos || slash2 == std::string_view::npos) return std::nullopt;
  const auto red = ColorComponent(value.substr(0, slash1));
  const auto green = ColorComponent(value.substr(slash1 + 1, slash2 - slash1 - 1));
  const auto blue = ColorComponent(value.substr(slash2 + 1));
  if (!red || !green || !blue) return std::nullopt;
  return Rgb{*red, *green, *blue};
}

// "4;N;rgb:…": the colour of ANSI colour N; "10;rgb:…" and "11;rgb:…": the
// default text and ground colours.
void TakeColorReply(std::string_view body, TerminalGraphics& graphics) {
  if (body.starts_with("10;")) {
    if (const auto color = ColorValue(body.substr(3))) graphics.foreground = color;
    return;
  }
  if (body.starts_with("11;")) {
    if (const auto color = ColorValue(body.substr(3))) graphics.background = color;
    return;
  }
  if (!body.starts_with("4;")) return;
  body.remove_prefix(2);
  const std::size_t semicolon = body.find(';');
  if (semicolon == std::string_view::npos) return;
  int index = -1;
  std::from_chars(body.data(), body.data() + semicolon, index);
  const auto color = ColorValue(body.substr(semicolon + 1));
  if (index >= 0 && index <= 15 && color)
    graphics.ansiColors[static_cast<std::size_t>(index)] = color;
}

// A string reply (APC, DCS or OSC) without its introducer and terminator.
void TakeStringReply(char kind, std::string_view body, TerminalGraphics& graphics) {
  if (kind == ']') {
    TakeColorReply(body, graphics);
    return;
  }
  if (kind == '_' && body.substr(0, 1) == "G") {
    std::size_t semicolon = body.find(';');
    if (semicolon != std::string_view::npos && body.substr(semicolon + 1, 2) == "OK")
      graphics.kitty = true;
  } else if (kind == 'P' && body.substr(0, 2) == ">|") {
    graphics.version = std::string(body.substr(2));
  }
}

enum class Scan { Reply, NotReply, Incomplete };

// Looks at one possible reply at the start of `bytes`; `length` is its size.
Scan ScanReply(std::string_view bytes, std::size_t& length, TerminalGraphics& graphics) {
  if (bytes.empty() || bytes[0] != kEsc) return Scan::NotReply;
  if (bytes.size() < 2) return Scan::Incomplete;
  char kind = bytes[1];
  if (kind == '[') {
    std::size_t i = 2;
    while (i < bytes.size() && bytes[i] >= 0x30 && bytes[i] <= 0x3F) ++i;
    if (i == bytes.size()) return Scan::Incomplete;
    char final = bytes[i];
    if (final != 'c' && final != 'S' && final != 't') return Scan::NotReply;
    TakeCsiReply(bytes.substr(2, i - 2), final, graphics);
    length = i + 1;
    return Scan::Reply;
  }
  if (kind == '_' || kind == 'P' || kind == ']') {
    // ST ends every string; an OSC may end with BEL instead.
    std::size_t end = bytes.find("\x1b\\", 2);
    std::size_t terminator = 2;
    const std::size_t bell = kind == ']' ? bytes.find('\a', 2) : std::string_view::npos;
    if (bell != std::string_view::npos && (end == std::string_view::npos || bell < end)) {
      end = bell;
      terminator = 1;
    }
    if (end == std::string_view::npos)
      return bytes.size() > 4096 ? Scan::NotReply : Scan::Incomplete;
    TakeStringReply(kind, bytes.substr(2, end - 2), graphics);
    length = end + terminator;
    return Scan::Reply;
  }
  return Scan::NotReply;
}

}  // namespace

std::string GraphicsQueries() {
  std::string queries =
      "\x1b[>0q"      // XTVERSION
      "\x1b[?2;1;0S"  // sixel geometry
      "\x1b[16t"      // cell size in pixels
      "\x1b[14t";     // text area in pixels
  for (int i = 0; i < 16; ++i) queries += "\x1b]4;" + std::to_string(i) + ";?\x1b\\";
  queries += "\x1b]10;?\x1b\\\x1b]11;?\x1b\\";  // default text and ground colours
  return queries + "\x1b[c";                    // device attributes: the sentinel
}

bool ParseGraphicsReplies(std::string& bytes, TerminalGraphics& graphics, std::string& keys) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::size_t length = 0;
    std::string_view rest(bytes.data() + i, bytes.size() - i);
    Scan scan = ScanReply(rest, length, graphics);
    if (scan == Scan::Incomplete) break;
    if (scan == Scan::Reply) {
      i += length;
    } else {
      keys += bytes[i++];
    }
  }
  bytes.erase(0, i);
  return graphics.answered;
}

std::string KittyGraphicsQuery() {
  return "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\"  // a 1 x 1 image, only asked about
         "\x1b[c";
}

std::string PixelSizeQueries(bool sixelGeometry) {
  return std::string(sixelGeometry ? "\x1b[?2;1;0S" : "") + "\x1b[16t\x1b[14t\x1b[c";
}

void TakeProbeReplies(TerminalProbe& probe, std::string& bytes, long nowMs, std::string& keys) {
  const int before = probe.graphics.attributeReplies;
  ParseGraphicsReplies(bytes, probe.graphics, keys);
  for (int i = before; i < probe.graphics.attributeReplies && !probe.sentAtMs.empty(); ++i) {
    probe.roundTripMs = static_cast<int>(nowMs - probe.sentAtMs.front());
    probe.sentAtMs.pop_front();
  }
}

void SentinelSent(TerminalProbe& probe, long nowMs) {
  ++probe.sentinelsSent;
  probe.sentAtMs.push_back(nowMs);
  // A terminal that never answers: keep the count of questions bounded.
  if (probe.sentAtMs.size() > 64) probe.sentAtMs.pop_front();
}

bool ProbeAnswered(const TerminalProbe& probe) {
  return probe.graphics.attributeReplies > 0;
}

bool KittyQueryPending(const TerminalProbe& probe) {
  return probe.kittyQueryAt > 0 && probe.graphics.attributeReplies < probe.kittyQueryAt;
}

int ProbeWaitMs(const TerminalProbe& probe) {
  constexpr int kFirstWaitMs = 400, kLongestWaitMs = 2000;
  if (probe.roundTripMs < 0) return kFirstWaitMs;
  return std::clamp(probe.roundTripMs * 3 / 2 + 100, kFirstWaitMs, kLongestWaitMs);
}

PictureProtocol ChooseProtocol(const TerminalGraphics& graphics) {
  if (graphics.kitty) return PictureProtocol::Kitty;
  if (graphics.version.starts_with("iTerm2")) return PictureProtocol::Iterm2;
  if (graphics.sixel) return PictureProtocol::Sixel;
  return PictureProtocol::Cells;
}

}  // namespace antcalc
