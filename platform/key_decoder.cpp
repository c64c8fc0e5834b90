#include "platform/key_decoder.h"

#include <cstdint>
#include <optional>

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace antcalc {

namespace {

constexpr char kEscape = '\x1b';

// Escape sequences (without the leading ESC) and the PC scan codes they give.
// Modifiers are removed before the lookup (see SequenceKey), so Ctrl-Up and
// Shift-Del give the same keys as Up and Del.
struct SequenceEntry {
  std::string_view sequence;
  std::uint8_t scan;
};

constexpr SequenceEntry kSequences[] = {
    // Cursor keys, normal and application mode.
    {"[A", 0x48},
    {"[B", 0x50},
    {"[D", 0x4B},
    {"[C", 0x4D},
    {"OA", 0x48},
    {"OB", 0x50},
    {"OD", 0x4B},
    {"OC", 0x4D},
    // Home and End: xterm, application mode, VT220 and rxvt.
    {"[H", 0x47},
    {"OH", 0x47},
    {"[1~", 0x47},
    {"[7~", 0x47},
    {"[F", 0x4F},
    {"OF", 0x4F},
    {"[4~", 0x4F},
    {"[8~", 0x4F},
    // The editing block.
    {"[5~", 0x49},
    {"[6~", 0x51},
    {"[2~", 0x52},
    {"[3~", 0x53},
    // F1-F4: VT100, VT220, the Linux console, and xterm's modified form CSI 1;m P.
    {"OP", 0x3B},
    {"OQ", 0x3C},
    {"OR", 0x3D},
    {"OS", 0x3E},
    {"[11~", 0x3B},
    {"[12~", 0x3C},
    {"[13~", 0x3D},
    {"[14~", 0x3E},
    {"[[A", 0x3B},
    {"[[B", 0x3C},
    {"[[C", 0x3D},
    {"[[D", 0x3E},
    {"[P", 0x3B},
    {"[Q", 0x3C},
    {"[R", 0x3D},
    {"[S", 0x3E},
    // F5-F12.
    {"[[E", 0x3F},
    {"[15~", 0x3F},
    {"[17~", 0x40},
    {"[18~", 0x41},
    {"[19~", 0x42},
    {"[20~", 0x43},
    {"[21~", 0x44},
    {"[23~", 0x85},
    {"[24~", 0x86},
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
};

struct Sequence {
  SequenceKind kind;
  std::size_t length = 0;  // bytes with the ESC, when Complete or Overlong
};

// Classifies the bytes after the ESC at the start of `bytes`: CSI is ESC [,
// SS3 is ESC O, each followed by parameter bytes, intermediate bytes and one
// final byte.
Sequence ReadSequence(std::string_view bytes) {
  if (bytes.size() < 2) return {SequenceKind::Partial};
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

// Decodes the key at the start of a non-empty `bytes` into `out`. Returns the
// bytes it used, or 0 when they are the beginning of something longer.
std::size_t DecodeOne(std::string_view bytes, std::vector<KeyEvent>& out) {
  const auto lead = static_cast<std::uint8_t>(bytes[0]);
  if (bytes[0] == kEscape) {
    const Sequence sequence = ReadSequence(bytes);
    switch (sequence.kind) {
      case SequenceKind::Partial:
        return 0;
      case SequenceKind::NotSequence:
        out.push_back(KeyEvent::Character(0x1B));
        return 1;
      case SequenceKind::Complete:
        // A sequence not in the table is swallowed whole.
        if (const auto scan = LookUpSequence(bytes.substr(1, sequence.length - 1))) {
          out.push_back(KeyEvent::Scan(*scan));
        }
        return sequence.length;
      case SequenceKind::Overlong:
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
  if (const std::optional<std::uint8_t> c = UnicodeToCp437(ch.code)) {
    out.push_back(KeyEvent::Character(*c));
  }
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

void FlushKeys(KeyDecoder& decoder, std::vector<KeyEvent>& out) {
  const std::string input = std::move(decoder.pending);
  decoder.pending.clear();
  std::string_view rest = input;
  while (!rest.empty()) {
    std::size_t used = DecodeOne(rest, out);
    if (used == 0) {
      // Nothing more will come: an ESC stands alone, the bytes after it are
      // typed text, and a cut-off UTF-8 character is dropped.
      if (rest[0] == kEscape) out.push_back(KeyEvent::Character(0x1B));
      used = 1;
    }
    rest.remove_prefix(used);
  }
}

}  // namespace antcalc
