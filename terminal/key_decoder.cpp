#include "terminal/key_decoder.h"

#include <cstdint>
#include <optional>

#include "text/cp437.h"
#include "text/utf8.h"

namespace antcalc {

namespace {

constexpr char kEscape = '\x1b';

// How long to wait for the rest of a sequence before taking what came as
// typed: a key's sequence arrives at once, a reply may take longer.
constexpr int kSequenceWaitMs = 25;
constexpr int kReplyWaitMs = 500;

// Escape sequences (without the leading ESC) and the PC scan codes they give.
// Modifiers are removed before the lookup (see SequenceKey), so Ctrl-Up and
// Shift-Del give the same keys as Up and Del.
struct SequenceEntry {
  std::string_view sequence;
  std::uint8_t scan;
};

constexpr SequenceEntry kSequences[] = {
    // Cursor keys, normal and application mode.
    {"[A", scan::kUp},
    {"[B", scan::kDown},
    {"[D", scan::kLeft},
    {"[C", scan::kRight},
    {"OA", scan::kUp},
    {"OB", scan::kDown},
    {"OD", scan::kLeft},
    {"OC", scan::kRight},
    // Home and End: xterm, application mode, VT220 and rxvt.
    {"[H", scan::kHome},
    {"OH", scan::kHome},
    {"[1~", scan::kHome},
    {"[7~", scan::kHome},
    {"[F", scan::kEnd},
    {"OF", scan::kEnd},
    {"[4~", scan::kEnd},
    {"[8~", scan::kEnd},
    // The editing block.
    {"[5~", scan::kPageUp},
    {"[6~", scan::kPageDown},
    {"[2~", scan::kInsert},
    {"[3~", scan::kDelete},
    // F1-F4: VT100, VT220, the Linux console, and xterm's modified form CSI 1;m P.
    {"OP", scan::FunctionKey(1)},
    {"OQ", scan::FunctionKey(2)},
    {"OR", scan::FunctionKey(3)},
    {"OS", scan::FunctionKey(4)},
    {"[11~", scan::FunctionKey(1)},
    {"[12~", scan::FunctionKey(2)},
    {"[13~", scan::FunctionKey(3)},
    {"[14~", scan::FunctionKey(4)},
    {"[[A", scan::FunctionKey(1)},
    {"[[B", scan::FunctionKey(2)},
    {"[[C", scan::FunctionKey(3)},
    {"[[D", scan::FunctionKey(4)},
    {"[P", scan::FunctionKey(1)},
    {"[Q", scan::FunctionKey(2)},
    {"[R", scan::FunctionKey(3)},
    {"[S", scan::FunctionKey(4)},
    // F5-F12.
    {"[[E", scan::FunctionKey(5)},
    {"[15~", scan::FunctionKey(5)},
    {"[17~", scan::FunctionKey(6)},
    {"[18~", scan::FunctionKey(7)},
    {"[19~", scan::FunctionKey(8)},
    {"[20~", scan::FunctionKey(9)},
    {"[21~", scan::FunctionKey(10)},
    {"[23~", scan::FunctionKey(11)},
    {"[24~", scan::FunctionKey(12)},
};

// Longer unfinished sequences are not keys; they are dropped rather than
// held without end.
constexpr std::size_t kMaxSequence = 32;

bool IsParameter(char b) {
  return b >= 0x30 && b <= 0x3F;
}
bool IsIntermediate(char b) {
  return b >= 0x20 && b <= 0x2F;
}
bool IsFinal(char b) {
  return b >= 0x40 && b <= 0x7E;
}

// The table form of a complete sequence: introducer, key number, final byte.
// Modifier parameters (after ';') are dropped, and so is the key number 1
// that xterm puts before them on letter finals (CSI 1;5A). SS3 parameters are
// only ever modifiers. rxvt marks modified keys with '^' or '@' for '~'.
std::string SequenceKey(std::string_view sequence) {
  const char introducer = sequence[0];
  char final_byte = sequence.back();
  std::string_view params = sequence.substr(1, sequence.size() - 2);
  params = params.substr(0, params.find(';'));
  if (final_byte == '^' || final_byte == '@') final_byte = '~';
  if (introducer == 'O' || (final_byte != '~' && params == "1")) params = {};

  std::string key(1, introducer);
  key += params;
  key += final_byte;
  return key;
}

std::optional<std::uint8_t> LookUpSequence(std::string_view sequence) {
  const std::string key = SequenceKey(sequence);
  for (const SequenceEntry& entry : kSequences) {
    if (entry.sequence == key) return entry.scan;
  }
  return std::nullopt;
}

enum class SequenceKind : std::uint8_t {
  Partial,      // may still grow into a sequence
  NotSequence,  // the ESC stands alone; what follows it is typed text
  Complete,
  Overlong,  // unfinished and too long to be a key: dropped
  Reply,     // a terminal's answer to a query, however late: dropped whole
};

// Replies that are strings: DCS (ESC P), SOS (ESC X), OSC (ESC ]), PM (ESC ^)
// and APC (ESC _), ended by ST (ESC \) or, for OSC, also by BEL.
constexpr std::size_t kMaxReply = 4096;

bool IsStringIntroducer(char b) {
  return b == 'P' || b == 'X' || b == ']' || b == '^' || b == '_';
}

struct Sequence {
  SequenceKind kind;
  std::size_t length = 0;  // bytes with the ESC, when Complete or Overlong
};

// Classifies the bytes after the ESC at the start of `bytes`: CSI is ESC [,
// SS3 is ESC O, each followed by parameter bytes, intermediate bytes and one
// final byte.
Sequence ReadStringReply(std::string_view bytes) {
  for (std::size_t i = 2; i < bytes.size(); ++i) {
    if (bytes[i] == '\a' && bytes[1] == ']') return {SequenceKind::Reply, i + 1};
    if (bytes[i] == kEscape) {
      if (i + 1 == bytes.size()) return {SequenceKind::Partial};
      if (bytes[i + 1] == '\\') return {SequenceKind::Reply, i + 2};
    }
  }
  if (bytes.size() >= kMaxReply) return {SequenceKind::Overlong, bytes.size()};
  return {SequenceKind::Partial};
}

// CSI replies to the queries the program sends: device attributes (CSI ? …
// c), window and cell sizes (CSI … t), sixel geometry (CSI ? … S) and cursor
// position reports (CSI row ; column R, where the row is not the 1 that a
// modified F3 has).
bool IsCsiReply(std::string_view sequence) {
  const char final_byte = sequence.back();
  const std::string_view params = sequence.substr(2, sequence.size() - 3);
  if (final_byte == 'c' || final_byte == 't') return true;
  if (final_byte == 'S') return params.starts_with('?');
  if (final_byte == 'R') {
    const std::size_t semicolon = params.find(';');
    return semicolon != std::string_view::npos && params.substr(0, semicolon) != "1";
  }
  return false;
}

Sequence ReadSequence(std::string_view bytes) {
  if (bytes.size() < 2) return {SequenceKind::Partial};
  if (IsStringIntroducer(bytes[1])) return ReadStringReply(bytes);
  if (bytes[1] != '[' && bytes[1] != 'O') return {SequenceKind::NotSequence};
  // The Linux console's F1-F5: ESC [ [ and one letter.
  if (bytes[1] == '[' && bytes.size() >= 3 && bytes[2] == '[') {
    if (bytes.size() < 4) return {SequenceKind::Partial};
    if (!IsFinal(bytes[3])) return {SequenceKind::NotSequence};
    return {SequenceKind::Complete, 4};
  }
  std::size_t i = 2;
  while (i < bytes.size() && IsParameter(bytes[i])) ++i;
  while (i < bytes.size() && IsIntermediate(bytes[i])) ++i;
  if (i == bytes.size()) {
    if (i >= kMaxSequence) return {SequenceKind::Overlong, i};
    return {SequenceKind::Partial};
  }
  if (!IsFinal(bytes[i])) return {SequenceKind::NotSequence};
  if (bytes[1] == '[' && IsCsiReply(bytes.substr(0, i + 1))) return {SequenceKind::Reply, i + 1};
  return {SequenceKind::Complete, i + 1};
}

void AddByteKey(std::uint8_t b, std::vector<KeyEvent>& out) {
  switch (b) {
    case 0:  // Ctrl-Space: no PC key of its own
      return;
    case 3:
      out.push_back(KeyEvent::Break());
      return;
    case '\r':
    case '\n':
      out.push_back(KeyEvent::Character('\r'));
      return;
    case 0x7F:
    case '\b':
      out.push_back(KeyEvent::Character('\b'));
      return;
    default:
      out.push_back(KeyEvent::Character(b));
  }
}

// Alt and a key: ESC and the key's byte, sent at once. A key without a
// character; letters and digits give the PC's scan codes, Enter, Backspace
// and Tab theirs, anything else nothing.
void AddAltKey(std::uint8_t key, std::vector<KeyEvent>& out) {
  std::uint8_t scan = 0;
  if (key == '\r' || key == '\n')
    scan = 0x1C;
  else if (key == '\b' || key == 0x7F)
    scan = 0x0E;
  else if (key == '\t')
    scan = 0xA5;
  else if (key < 0x80)
    scan = scan::AltKey(static_cast<char>(key));
  if (scan != 0) out.push_back(KeyEvent::Scan(scan));
}

// A character typed as text: one whose code page 437 byte is that of a
// control key is still a character (see KeyEvent::Text).
void AddTypedCharacter(std::uint8_t c, std::vector<KeyEvent>& out) {
  out.push_back(c < 0x20 || c == 0x7F ? KeyEvent::Text(c) : KeyEvent::Character(c));
}

// Decodes the key at the start of a non-empty `bytes` into `out`. Returns the
// bytes it used, or 0 when they are the beginning of something longer.
std::size_t DecodeOne(std::string_view bytes, std::vector<KeyEvent>& out) {
  const auto lead = static_cast<std::uint8_t>(bytes[0]);
  if (bytes[0] == kEscape) {
    const Sequence sequence = ReadSequence(bytes);
    switch (sequence.kind) {
      case SequenceKind::Partial:
        return 0;
      case SequenceKind::NotSequence: {
        // A second ESC starts afresh: this one was the Escape key. So does a
        // sequence broken off: what follows it was typed.
        const auto next = static_cast<std::uint8_t>(bytes[1]);
        if (next == 0x1B || next == '[' || next == 'O') {
          out.push_back(KeyEvent::Character(0x1B));
          return 1;
        }
        if (next < 0x80) {
          AddAltKey(next, out);
          return 2;
        }
        const Utf8Char ch = ReadUtf8Char(bytes.substr(1));
        if (ch.status == Utf8Status::Incomplete) return 0;
        return 1 + (ch.status == Utf8Status::Complete ? ch.length : 1);  // Alt + ä: nothing
      }
      case SequenceKind::Complete:
        // A sequence not in the table is swallowed whole.
        if (const auto scan = LookUpSequence(bytes.substr(1, sequence.length - 1))) {
          out.push_back(KeyEvent::Scan(*scan));
        }
        return sequence.length;
      case SequenceKind::Overlong:
      case SequenceKind::Reply:
        return sequence.length;
    }
  }
  if (lead < 0x80) {
    AddByteKey(lead, out);
    return 1;
  }
  const Utf8Char ch = ReadUtf8Char(bytes);
  if (ch.status == Utf8Status::Incomplete) return 0;
  if (ch.status == Utf8Status::Invalid) return 1;  // dropped
  if (const std::optional<std::uint8_t> c = UnicodeToCp437(ch.code)) AddTypedCharacter(*c, out);
  return ch.length;
}

}  // namespace

void DecodeKeys(KeyDecoder& decoder, std::string_view bytes, std::vector<KeyEvent>& out) {
  std::string input = std::move(decoder.pending);
  decoder.pending.clear();
  input += bytes;
  std::string_view rest = input;
  while (!rest.empty()) {
    const std::size_t used = DecodeOne(rest, out);
    if (used == 0) {
      decoder.pending = rest;
      return;
    }
    rest.remove_prefix(used);
  }
}

bool AwaitingMore(const KeyDecoder& decoder) {
  return !decoder.pending.empty();
}

int MoreWaitMs(const KeyDecoder& decoder) {
  const std::string& p = decoder.pending;
  // A reply under way may come in pieces over a slow link; ESC and one
  // letter alone is more likely Alt and a key.
  if (p.size() > 2 && p[0] == kEscape && IsStringIntroducer(p[1])) return kReplyWaitMs;
  return kSequenceWaitMs;
}

void FlushKeys(KeyDecoder& decoder, std::vector<KeyEvent>& out) {
  const std::string input = std::move(decoder.pending);
  decoder.pending.clear();
  std::string_view rest = input;
  while (!rest.empty()) {
    std::size_t used = DecodeOne(rest, out);
    if (used == 0) {
      // Nothing more will come. ESC and one byte were Alt and a key; an ESC
      // before more is the Escape key and the bytes after it typed text; a
      // cut-off UTF-8 character is dropped.
      if (rest[0] == kEscape && rest.size() == 2) {
        AddAltKey(static_cast<std::uint8_t>(rest[1]), out);
        used = 2;
      } else {
        if (rest[0] == kEscape) out.push_back(KeyEvent::Character(0x1B));
        used = 1;
      }
    }
    rest.remove_prefix(used);
  }
}

}  // namespace antcalc
