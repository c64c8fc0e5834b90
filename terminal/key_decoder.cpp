#include "terminal/key_decoder.h"

#include <cstdint>
#include <iterator>
#include <optional>

#include "text/cp437.h"
#include "text/utf8.h"

namespace antcalc {

namespace {

constexpr char kEscape = '\x1b';

// How long to wait for the rest of a sequence before taking what came as
// typed: a key's sequence arrives at once; a terminal string, once begun,
// may come in pieces over a slow link.
constexpr int kSequenceWaitMs = 25;
constexpr int kStringWaitMs = 2000;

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

// SS3 sequences are keys only: short, or dropped.
constexpr std::size_t kLongestKey = 32;

bool IsParameter(std::uint8_t b) {
  return b >= 0x30 && b <= 0x3F;
}
bool IsIntermediate(std::uint8_t b) {
  return b >= 0x20 && b <= 0x2F;
}
bool IsFinal(std::uint8_t b) {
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

// CSI replies to the queries the program sends: device attributes (CSI ? …
// c), window and cell sizes (CSI … t), sixel geometry (CSI ? … S) and cursor
// position reports (CSI row ; column R, where the row is not the 1 that a
// modified F3 has). `sequence` is the whole of it, with ESC [.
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

// The strings: DCS (ESC P), SOS (ESC X), OSC (ESC ]), PM (ESC ^) and APC
// (ESC _), ended by ST (ESC \) or, for OSC, also by BEL.
bool IsStringIntroducer(std::uint8_t b) {
  return b == 'P' || b == 'X' || b == ']' || b == '^' || b == '_';
}

// The strings terminals answer with: DCS, APC and OSC. PM and SOS are no
// replies and are only dropped.
bool IsReplyString(char introducer) {
  return introducer == 'P' || introducer == '_' || introducer == ']';
}

using Keys = std::vector<KeyEvent>;

void Emit(const KeyDecoder& d, KeyEvent key, Keys& out) {
  if (!d.muted || key == KeyEvent::Break()) out.push_back(key);
}

void Reset(KeyDecoder& d) {
  d.state = KeyDecoder::State::Ground;
  d.pending.clear();
  d.overlong = false;
  d.muted = false;
}

// Holds the byte while there is room; beyond it the sequence is only
// followed to its end.
void Hold(KeyDecoder& d, std::uint8_t b, std::size_t room = kLongestKeptReply) {
  if (d.pending.size() < room)
    d.pending += static_cast<char>(b);
  else
    d.overlong = true;
}

void KeepReply(KeyDecoder& d) {
  if (d.overlong) return;
  d.replyBytes += d.pending.size();
  d.replies.push_back(std::move(d.pending));
  while (d.replyBytes > kMostKeptReplyBytes) {
    d.replyBytes -= d.replies.front().size();
    d.replies.pop_front();
  }
}

void AddByteKey(const KeyDecoder& d, std::uint8_t b, Keys& out) {
  switch (b) {
    case 0:  // Ctrl-Space: no PC key of its own
      return;
    case 3:
      Emit(d, KeyEvent::Break(), out);
      return;
    case '\r':
    case '\n':
      Emit(d, KeyEvent::Character('\r'), out);
      return;
    case 0x7F:
    case '\b':
      Emit(d, KeyEvent::Character('\b'), out);
      return;
    default:
      Emit(d, KeyEvent::Character(b), out);
  }
}

// Alt and a key: ESC and the key's byte, sent at once. A key without a
// character; letters and digits give the PC's scan codes, Enter, Backspace
// and Tab theirs, anything else nothing.
void AddAltKey(const KeyDecoder& d, std::uint8_t key, Keys& out) {
  std::uint8_t scan = 0;
  if (key == '\r' || key == '\n')
    scan = 0x1C;
  else if (key == '\b' || key == 0x7F)
    scan = 0x0E;
  else if (key == '\t')
    scan = 0xA5;
  else if (key < 0x80)
    scan = scan::AltKey(static_cast<char>(key));
  if (scan != 0) Emit(d, KeyEvent::Scan(scan), out);
}

// A character typed as text: one whose code page 437 byte is that of a
// control key is still a character (see KeyEvent::Text).
void AddTypedCharacter(const KeyDecoder& d, std::uint8_t c, Keys& out) {
  Emit(d, c < 0x20 || c == 0x7F ? KeyEvent::Text(c) : KeyEvent::Character(c), out);
}

void Feed(KeyDecoder& d, std::uint8_t b, Keys& out);

// The sequence under way is dropped and the byte that broke it off starts
// afresh: an ESC a new sequence, Enter is Enter, Ctrl-C Ctrl-Break.
void DropAndFeed(KeyDecoder& d, std::uint8_t b, Keys& out) {
  Reset(d);
  Feed(d, b, out);
}

// A character's bytes, with or without Alt before them. Alt and a character
// is no key; a malformed one is dropped, and its last byte, which broke it
// off, starts afresh.
void StepUtf8(KeyDecoder& d, std::uint8_t b, Keys& out) {
  d.pending += static_cast<char>(b);
  const bool alt = d.state == KeyDecoder::State::EscapeUtf8;
  const std::string_view bytes = std::string_view(d.pending).substr(alt ? 1 : 0);
  const Utf8Char ch = ReadUtf8Char(bytes);
  if (ch.status == Utf8Status::Incomplete) return;
  if (ch.status == Utf8Status::Complete) {
    if (!alt)
      if (const std::optional<std::uint8_t> c = UnicodeToCp437(ch.code))
        AddTypedCharacter(d, *c, out);
    Reset(d);
    return;
  }
  if (bytes.size() == 1) {
    Reset(d);  // a byte no character starts with
    return;
  }
  DropAndFeed(d, b, out);
}

void StepGround(KeyDecoder& d, std::uint8_t b, Keys& out) {
  if (b == kEscape) {
    d.state = KeyDecoder::State::Escape;
    d.pending.assign(1, kEscape);
  } else if (b < 0x80) {
    AddByteKey(d, b, out);
  } else {
    d.state = KeyDecoder::State::Utf8;
    StepUtf8(d, b, out);
  }
}

// What the byte after an ESC makes of it.
void StepEscape(KeyDecoder& d, std::uint8_t b, Keys& out) {
  if (b == '[') {
    d.state = KeyDecoder::State::Csi;
  } else if (b == 'O') {
    d.state = KeyDecoder::State::Ss3;
  } else if (IsStringIntroducer(b)) {
    d.state = KeyDecoder::State::String;
  } else if (b == kEscape) {
    // A second ESC starts afresh: this one was the Escape key.
    Emit(d, KeyEvent::Character(0x1B), out);
    d.muted = false;
    return;
  } else if (b == 3) {
    DropAndFeed(d, b, out);
    return;
  } else if (b < 0x80) {
    AddAltKey(d, b, out);
    Reset(d);
    return;
  } else {
    d.state = KeyDecoder::State::EscapeUtf8;
    StepUtf8(d, b, out);
    return;
  }
  d.pending += static_cast<char>(b);
}

// A complete CSI or SS3 sequence: a reply is kept, a key in the table gives
// its scan code, anything else is swallowed.
void FinishSequence(KeyDecoder& d, Keys& out) {
  if (!d.overlong) {
    const std::string_view sequence = d.pending;
    if (sequence[1] == '[' && IsCsiReply(sequence)) {
      KeepReply(d);
    } else if (const auto scan = LookUpSequence(sequence.substr(1))) {
      Emit(d, KeyEvent::Scan(*scan), out);
    }
  }
  Reset(d);
}

// CSI: parameter and intermediate bytes up to a final byte, whatever their
// number. Any other byte breaks it off.
void StepCsi(KeyDecoder& d, std::uint8_t b, Keys& out) {
  // The Linux console's F1-F5: ESC [ [ and one letter.
  const bool linuxKey = d.pending == "\x1b[[";
  if (d.pending == "\x1b[" && b == '[') {
    d.pending += '[';
  } else if (d.pending == "\x1b[" && b == 'M') {
    // An X10 mouse report: its three bytes follow raw. (SGR and urxvt
    // reports are CSI sequences, swallowed as unknown ones.)
    d.pending += 'M';
    d.state = KeyDecoder::State::X10Mouse;
  } else if (!linuxKey && (IsParameter(b) || IsIntermediate(b))) {
    Hold(d, b);
  } else if (IsFinal(b)) {
    Hold(d, b);
    FinishSequence(d, out);
  } else {
    DropAndFeed(d, b, out);
  }
}

// SS3: modifier digits and a final byte. ESC O broken off at once was Alt-O.
void StepSs3(KeyDecoder& d, std::uint8_t b, Keys& out) {
  if (IsParameter(b)) {
    Hold(d, b, kLongestKey);
  } else if (IsFinal(b)) {
    Hold(d, b, kLongestKey);
    FinishSequence(d, out);
  } else {
    if (d.pending == "\x1bO") AddAltKey(d, 'O', out);
    DropAndFeed(d, b, out);
  }
}

// A string's body: any bytes, held while there is room, up to ST or, for
// OSC, BEL. Ctrl-C is never part of one.
void StepString(KeyDecoder& d, std::uint8_t b, Keys& out) {
  if (b == 3) {
    DropAndFeed(d, b, out);
    return;
  }
  Hold(d, b);
  if (b == kEscape) {
    d.state = KeyDecoder::State::StringEscape;
  } else if (b == '\a' && d.pending[1] == ']') {
    KeepReply(d);
    Reset(d);
  }
}

// ESC \ ends the string. An ESC before anything else ends it too, cut off:
// it is dropped and the ESC begins what follows.
void StepStringEscape(KeyDecoder& d, std::uint8_t b, Keys& out) {
  if (b == '\\') {
    Hold(d, b);
    if (IsReplyString(d.pending[1])) KeepReply(d);
    Reset(d);
    return;
  }
  Reset(d);
  d.state = KeyDecoder::State::Escape;
  d.pending.assign(1, kEscape);
  // ESC ESC: the first ended the string, the second starts afresh.
  if (b != kEscape) StepEscape(d, b, out);
}

// The button and the column and row, one byte each (32 plus the value),
// swallowed whatever else they hold; Ctrl-C is never among them. Alone,
// ESC [ M is the mouse key some terminal descriptions name: after the
// silence it gives nothing.
void StepX10Mouse(KeyDecoder& d, std::uint8_t b, Keys& out) {
  constexpr std::size_t kReportLength = 6;  // ESC [ M and three bytes
  if (b == 3) {
    DropAndFeed(d, b, out);
    return;
  }
  d.pending += static_cast<char>(b);
  if (d.pending.size() == kReportLength) Reset(d);
}

using Step = void (*)(KeyDecoder&, std::uint8_t, Keys&);

// The step for each state, in the order of KeyDecoder::State.
constexpr Step kSteps[] = {StepGround,       StepEscape, StepCsi,  StepSs3,     StepString,
                           StepStringEscape, StepUtf8,   StepUtf8, StepX10Mouse};
static_assert(std::size(kSteps) == static_cast<std::size_t>(KeyDecoder::State::X10Mouse) + 1);

void Feed(KeyDecoder& d, std::uint8_t b, Keys& out) {
  kSteps[static_cast<std::size_t>(d.state)](d, b, out);
}

}  // namespace

void DecodeKeys(KeyDecoder& decoder, std::string_view bytes, std::vector<KeyEvent>& out) {
  for (const char b : bytes) Feed(decoder, static_cast<std::uint8_t>(b), out);
}

bool AwaitingMore(const KeyDecoder& decoder) {
  return decoder.state != KeyDecoder::State::Ground;
}

int MoreWaitMs(const KeyDecoder& decoder) {
  using State = KeyDecoder::State;
  const State s = decoder.state;
  return s == State::Csi || s == State::String || s == State::StringEscape ? kStringWaitMs
                                                                           : kSequenceWaitMs;
}

void FlushKeys(KeyDecoder& decoder, std::vector<KeyEvent>& out) {
  // An ESC that ended a string cut off, and then stood alone, is one too.
  using State = KeyDecoder::State;
  if (decoder.state == State::Escape || decoder.state == State::StringEscape)
    Emit(decoder, KeyEvent::Character(0x1B), out);
  if (decoder.state == State::Ss3 && decoder.pending == "\x1bO") AddAltKey(decoder, 'O', out);
  Reset(decoder);
}

void DropPendingKey(KeyDecoder& decoder) {
  if (AwaitingMore(decoder)) decoder.muted = true;
}

std::string TakeReplies(KeyDecoder& decoder) {
  std::string bytes;
  bytes.reserve(decoder.replyBytes);
  for (const std::string& reply : decoder.replies) bytes += reply;
  decoder.replies.clear();
  decoder.replyBytes = 0;
  return bytes;
}

}  // namespace antcalc
