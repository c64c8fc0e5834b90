#include "terminal/terminal_graphics.h"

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

// A string reply (APC or DCS) up to its terminator ESC \.
void TakeStringReply(char kind, std::string_view body, TerminalGraphics& graphics) {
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
  if (kind == '_' || kind == 'P') {
    std::size_t end = bytes.find("\x1b\\", 2);
    if (end == std::string_view::npos)
      return bytes.size() > 4096 ? Scan::NotReply : Scan::Incomplete;
    TakeStringReply(kind, bytes.substr(2, end - 2), graphics);
    length = end + 2;
    return Scan::Reply;
  }
  return Scan::NotReply;
}

}  // namespace

std::string GraphicsQueries() {
  return "\x1b[>0q"      // XTVERSION
         "\x1b[?2;1;0S"  // sixel geometry
         "\x1b[16t"      // cell size in pixels
         "\x1b[14t"      // text area in pixels
         "\x1b[c";       // device attributes: the sentinel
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

std::string CellSizeQuery() {
  return "\x1b[16t\x1b[c";
}

PictureProtocol ChooseProtocol(const TerminalGraphics& graphics) {
  if (graphics.kitty) return PictureProtocol::Kitty;
  if (graphics.version.starts_with("iTerm2")) return PictureProtocol::Iterm2;
  if (graphics.sixel) return PictureProtocol::Sixel;
  return PictureProtocol::Cells;
}

}  // namespace antcalc
