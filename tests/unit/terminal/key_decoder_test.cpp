#include "terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace antcalc {

static void PrintTo(const KeyEvent& key, std::ostream* os) {
  switch (key.kind) {
    case KeyEvent::Kind::Character:
      *os << "Character(" << int(key.code) << ")";
      break;
    case KeyEvent::Kind::Scan:
      *os << "Scan(0x" << std::hex << int(key.code) << std::dec << ")";
      break;
    case KeyEvent::Kind::Break:
      *os << "Break";
      break;
    case KeyEvent::Kind::Text:
      *os << "Text(" << int(key.code) << ")";
      break;
  }
}

namespace {

using Keys = std::vector<KeyEvent>;

const KeyEvent kEscape = KeyEvent::Character(27);

KeyEvent Char(char c) {
  return KeyEvent::Character(static_cast<std::uint8_t>(c));
}

// Decodes `bytes` arriving in one read, with no wait afterwards.
Keys Decode(std::string_view bytes) {
  KeyDecoder decoder;
  Keys keys;
  DecodeKeys(decoder, bytes, keys);
  EXPECT_FALSE(AwaitingMore(decoder)) << testing::PrintToString(bytes);
  return keys;
}

struct SequenceCase {
  std::string_view bytes;
  std::uint8_t scan;
};

const SequenceCase kSequences[] = {
    // Arrows
    {"\x1b[A", 0x48},
    {"\x1b[B", 0x50},
    {"\x1b[D", 0x4B},
    {"\x1b[C", 0x4D},
    {"\x1bOA", 0x48},
    {"\x1bOB", 0x50},
    {"\x1bOD", 0x4B},
    {"\x1bOC", 0x4D},
    // Home, End
    {"\x1b[H", 0x47},
    {"\x1bOH", 0x47},
    {"\x1b[1~", 0x47},
    {"\x1b[7~", 0x47},
    {"\x1b[F", 0x4F},
    {"\x1bOF", 0x4F},
    {"\x1b[4~", 0x4F},
    {"\x1b[8~", 0x4F},
    // PgUp, PgDn, Ins, Del
    {"\x1b[5~", 0x49},
    {"\x1b[6~", 0x51},
    {"\x1b[2~", 0x52},
    {"\x1b[3~", 0x53},
    // F1-F4 in three forms, F5 in two
    {"\x1bOP", 0x3B},
    {"\x1bOQ", 0x3C},
    {"\x1bOR", 0x3D},
    {"\x1bOS", 0x3E},
    {"\x1b[11~", 0x3B},
    {"\x1b[12~", 0x3C},
    {"\x1b[13~", 0x3D},
    {"\x1b[14~", 0x3E},
    {"\x1b[[A", 0x3B},
    {"\x1b[[B", 0x3C},
    {"\x1b[[C", 0x3D},
    {"\x1b[[D", 0x3E},
    {"\x1b[[E", 0x3F},
    {"\x1b[15~", 0x3F},
    // F6-F12
    {"\x1b[17~", 0x40},
    {"\x1b[18~", 0x41},
    {"\x1b[19~", 0x42},
    {"\x1b[20~", 0x43},
    {"\x1b[21~", 0x44},
    {"\x1b[23~", 0x85},
    {"\x1b[24~", 0x86},
    // Modified forms give the plain key
    {"\x1b[1;5A", 0x48},
    {"\x1b[1;2B", 0x50},
    {"\x1b[1;3H", 0x47},
    {"\x1b[3;2~", 0x53},
    {"\x1b[5;5~", 0x49},
    {"\x1b[24;6~", 0x86},
    {"\x1b[1;2P", 0x3B},
    {"\x1b[1;5S", 0x3E},
    {"\x1bO5P", 0x3B},
    {"\x1b[3^", 0x53},
    {"\x1b[6@", 0x51},
};

TEST(KeyDecoderTest, EscapeSequencesGiveScanCodes) {
  for (const SequenceCase& c : kSequences) {
    EXPECT_EQ(Decode(c.bytes), Keys{KeyEvent::Scan(c.scan)}) << testing::PrintToString(c.bytes);
  }
}

TEST(KeyDecoderTest, SequencesSplitAcrossReadsAtEveryPoint) {
  for (const SequenceCase& c : kSequences) {
    for (std::size_t split = 1; split < c.bytes.size(); ++split) {
      SCOPED_TRACE(testing::PrintToString(c.bytes) + " split at " + std::to_string(split));
      KeyDecoder decoder;
      Keys keys;
      DecodeKeys(decoder, c.bytes.substr(0, split), keys);
      EXPECT_TRUE(keys.empty());
      EXPECT_TRUE(AwaitingMore(decoder));
      DecodeKeys(decoder, c.bytes.substr(split), keys);
      EXPECT_EQ(keys, Keys{KeyEvent::Scan(c.scan)});
      EXPECT_FALSE(AwaitingMore(decoder));
    }
  }
}

struct BytesCase {
  std::string_view bytes;
  Keys keys;
};

TEST(KeyDecoderTest, SingleBytesAndCharacters) {
  const BytesCase cases[] = {
      {"\r", {Char(13)}},
      {"\n", {Char(13)}},
      {"\x7f", {Char(8)}},
      {"\b", {Char(8)}},
      {"\x03", {KeyEvent::Break()}},
      {"\t", {Char(9)}},
      {"\x01\x13\x04\x06", {Char(1), Char(19), Char(4), Char(6)}},
      {std::string_view("\0", 1), {}},
      {"a Z~", {Char('a'), Char(' '), Char('Z'), Char('~')}},
      {"äöüÄÖÜß",
       {Char('\x84'), Char('\x94'), Char('\x81'), Char('\x8E'), Char('\x99'), Char('\x9A'),
        Char('\xE1')}},
      {"x€⠁😀y", {Char('x'), Char('y')}},               // no code page 437 form: dropped
      {"a\x80\xFF\xC0\xAFz", {Char('a'), Char('z')}},  // malformed: dropped
      {"\xC3(", {Char('(')}},
      {"ab\x1b[Acd", {Char('a'), Char('b'), KeyEvent::Scan(0x48), Char('c'), Char('d')}},
      {"\x1b[A\x1bOB\x1b[3~", {KeyEvent::Scan(0x48), KeyEvent::Scan(0x50), KeyEvent::Scan(0x53)}},
  };
  for (const BytesCase& c : cases) {
    EXPECT_EQ(Decode(c.bytes), c.keys) << testing::PrintToString(c.bytes);
  }
}

// Alt and a key is a key without a character: it cannot clear a typed line
// as Escape would, nor type its letter.
TEST(KeyDecoderTest, AltKeyIsAKeyWithoutACharacter) {
  const BytesCase cases[] = {
      {"\x1bx", {KeyEvent::Scan(0x2D)}},
      {"\x1b"
       "a1",
       {KeyEvent::Scan(0x1E), Char('1')}},
      {"\x1bJ", {KeyEvent::Scan(0x24)}},
      {"\x1b"
       "1",
       {KeyEvent::Scan(0x78)}},
      {"\x1b\r", {KeyEvent::Scan(0x1C)}},
      {"\x1b\x7f", {KeyEvent::Scan(0x0E)}},
      {"\x1bä", {}},
      {"\x1b.", {}},
      {"\x1b\x1b[A", {kEscape, KeyEvent::Scan(0x48)}},
  };
  for (const BytesCase& c : cases) {
    EXPECT_EQ(Decode(c.bytes), c.keys) << testing::PrintToString(c.bytes);
  }
}

TEST(KeyDecoderTest, UnknownSequencesAreSwallowedWhole) {
  const std::string_view unknown[] = {
      "\x1b[99~",      "\x1b[200~", "\x1b[?1;2c",  // device attributes reply
      "\x1b[<0;10;5M", "\x1b[ q",   "\x1b[1;5E",   "\x1b[E",
      "\x1bOx",        "\x1bOM",    "\x1b[12;40R",  // cursor position reply
  };
  for (std::string_view bytes : unknown) {
    EXPECT_EQ(Decode(std::string(bytes) + "z"), Keys{Char('z')}) << testing::PrintToString(bytes);
  }
}

// Mouse reports, from a mouse mode another program left on, never reach a
// field: X10's three raw bytes (any of them may look like text), SGR's
// and urxvt's CSI forms, however split; ESC [ M alone (the mouse key of
// some terminal descriptions) gives nothing either.
TEST(KeyDecoderTest, MouseReportsAreSwallowed) {
  const BytesCase cases[] = {
      {"\x1b[M !!z", {Char('z')}},                   // X10: left button at 1, 1
      {"\x1b[M#\x7f\x7fz", {Char('z')}},             // release at 95, 95
      {"\x1b[M\xc3\xa4\xffz", {Char('z')}},          // far columns: bytes past 127
      {"\x1b[M\r12z", {Char('z')}},                  // bytes that look like Enter and digits
      {"\x1b[<0;10;5M\x1b[<0;10;5mz", {Char('z')}},  // SGR press and release
      {"\x1b[<64;300;200Mz", {Char('z')}},           // SGR wheel beyond column 223
      {"\x1b[32;10;5Mz", {Char('z')}},               // urxvt
      {"\x1b[M\x03", {KeyEvent::Break()}},           // Ctrl-C still comes through
  };
  for (const BytesCase& c : cases) {
    EXPECT_EQ(Decode(c.bytes), c.keys) << testing::PrintToString(c.bytes);
    // Split at every point, each piece at once after the one before.
    for (std::size_t split = 1; split < c.bytes.size(); ++split) {
      KeyDecoder decoder;
      Keys keys;
      DecodeKeys(decoder, c.bytes.substr(0, split), keys);
      DecodeKeys(decoder, c.bytes.substr(split), keys);
      EXPECT_EQ(keys, c.keys) << testing::PrintToString(c.bytes) << " split at " << split;
    }
  }
  // The mouse key alone, then silence: nothing, and a key after it is a key.
  KeyDecoder decoder;
  Keys keys;
  DecodeKeys(decoder, "\x1b[M", keys);
  ASSERT_TRUE(AwaitingMore(decoder));
  FlushKeys(decoder, keys);
  DecodeKeys(decoder, "z", keys);
  EXPECT_EQ(keys, Keys{Char('z')});
}

// The replies to the program's queries, as terminals send them.
const std::string_view kReplies[] = {
    "\x1bP>|XTerm(379)\x1b\\",           // XTVERSION, a DCS string
    "\x1b_Gi=31;OK\x1b\\",               // kitty graphics, an APC string
    "\x1b]11;rgb:0000/0000/aaaa\x07",    // OSC ended by BEL
    "\x1b]11;rgb:0000/0000/aaaa\x1b\\",  // OSC ended by ST
    "\x1b[?2;0;1000;800S",               // sixel geometry
    "\x1b[6;13;6t",                      // cell size
    "\x1b[4;312;480t",                   // text area
    "\x1b[?62;4;22c",                    // device attributes
    "\x1b[12;40R",                       // cursor position
};

// A typed or pasted symbol is text, even where its code page 437 byte is
// that of a control key: ♪ is not Enter, ☺ not Ctrl-A, ← not Escape.
TEST(KeyDecoderTest, TypedSymbolsAreText) {
  EXPECT_EQ(Decode("♪☺←◘⌂"), (Keys{KeyEvent::Text(0x0D), KeyEvent::Text(0x01), KeyEvent::Text(0x1B),
                                   KeyEvent::Text(0x08), KeyEvent::Text(0x7F)}));
  EXPECT_EQ(Decode("\r\x01"), (Keys{Char(13), Char(1)}));  // the keys themselves
}

TEST(KeyDecoderTest, RepliesNeverBecomeKeysHoweverTheyArrive) {
  for (std::string_view reply : kReplies) {
    SCOPED_TRACE(testing::PrintToString(reply));
    EXPECT_EQ(Decode("a" + std::string(reply) + "z"), (Keys{Char('a'), Char('z')}));
    // A byte at a time, as over a slow link: nothing until it is whole.
    KeyDecoder decoder;
    Keys keys;
    for (char b : reply) DecodeKeys(decoder, std::string_view(&b, 1), keys);
    EXPECT_TRUE(keys.empty());
    EXPECT_FALSE(AwaitingMore(decoder));
  }
  // A modified F3 looks like a cursor report on row 1 and stays F3.
  EXPECT_EQ(Decode("\x1b[1;5R"), Keys{KeyEvent::Scan(scan::FunctionKey(3))});
}

TEST(KeyDecoderTest, AStringUnderWayIsWaitedForLongerThanAKey) {
  KeyDecoder decoder;
  Keys keys;
  DecodeKeys(decoder, "\x1b", keys);
  const int keyWait = MoreWaitMs(decoder);
  for (std::string_view introducer : {"[", "P", "]", "_", "^", "X"}) {
    SCOPED_TRACE(testing::PrintToString(introducer));
    DecodeKeys(decoder, introducer, keys);
    EXPECT_GE(MoreWaitMs(decoder), 2000);
    FlushKeys(decoder, keys);
    EXPECT_TRUE(keys.empty());
    DecodeKeys(decoder, "\x1b", keys);
  }
  // ESC O may be Alt-O and is waited for as a key.
  DecodeKeys(decoder, "O", keys);
  EXPECT_EQ(MoreWaitMs(decoder), keyWait);
  EXPECT_LT(keyWait, 100);
}

TEST(KeyDecoderTest, FlushEndsWhatIsUnderWay) {
  const BytesCase cases[] = {
      {"\x1b\x1b", {kEscape, kEscape}},
      {"\x1bO", {KeyEvent::Scan(0x18)}},  // Alt-O: an SS3 that never went on
      {"\x1bO5", {}},
      {"\x1b[", {}},  // a CSI begun is no key, nor is anything in it
      {"\x1b[[", {}},
      {"\x1b[1;", {}},
      {"\x1bP", {}},
      {"\x1bP1;2|abc", {}},
      {"\x1b]11;rgb:00", {}},
      {"\x1b]11;rgb:00\x1b", {kEscape}},  // the ESC ended the string and stood alone
      {"a\xC3", {Char('a')}},             // a cut-off character is dropped
      {"\xE2\x95", {}},
      {"\x1b\xC3", {}},
  };
  for (const BytesCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    KeyDecoder decoder;
    Keys keys;
    DecodeKeys(decoder, c.bytes, keys);
    EXPECT_TRUE(AwaitingMore(decoder));
    FlushKeys(decoder, keys);
    EXPECT_EQ(keys, c.keys);
    EXPECT_FALSE(AwaitingMore(decoder));
  }
}

// A byte that cannot be part of a sequence ends it: the sequence is dropped
// and the byte taken afresh.
TEST(KeyDecoderTest, BrokenOffSequenceIsDropped) {
  const BytesCase cases[] = {
      {"\x1b[1\r", {Char(13)}},
      {"\x1b[\x1b[B", {KeyEvent::Scan(0x50)}},
      {"\x1b[12;4\x03", {KeyEvent::Break()}},
      {"\x1b[?6ä", {Char('\x84')}},
      {"\x1b[[1", {Char('1')}},
      {"\x1bO\r", {KeyEvent::Scan(0x18), Char(13)}},  // Alt-O, Enter
      {"\x1bP1;2|abc\x1b[A", {KeyEvent::Scan(0x48)}},
      {"\x1b]0;title\x1b\x1b[B", {KeyEvent::Scan(0x50)}},
      {"\x1b_Gi=1\x1bx", {KeyEvent::Scan(0x2D)}},
      {"\x1bPabc\x03"
       "def",
       {KeyEvent::Break(), Char('d'), Char('e'), Char('f')}},
      {"\x1b\x03", {KeyEvent::Break()}},
  };
  for (const BytesCase& c : cases) {
    EXPECT_EQ(Decode(c.bytes), c.keys) << testing::PrintToString(c.bytes);
  }
}

TEST(KeyDecoderTest, Utf8CharacterSplitAcrossReads) {
  KeyDecoder decoder;
  Keys keys;
  DecodeKeys(decoder, "\xC3", keys);
  EXPECT_TRUE(keys.empty());
  EXPECT_TRUE(AwaitingMore(decoder));
  DecodeKeys(decoder, "\xA4", keys);
  EXPECT_EQ(keys, Keys{Char('\x84')});

  keys.clear();
  for (char b : std::string_view("═")) DecodeKeys(decoder, std::string_view(&b, 1), keys);
  EXPECT_EQ(keys, Keys{Char('\xCD')});
  EXPECT_FALSE(AwaitingMore(decoder));
}

// One read of bytes and the silence after it, as the key reader sees them:
// when the decoder waits for more and the silence is as long as its wait, it
// flushes.
struct Piece {
  std::string bytes;
  int silenceMs = 0;
};

Keys Deliver(KeyDecoder& decoder, const std::vector<Piece>& pieces) {
  Keys keys;
  for (const Piece& piece : pieces) {
    DecodeKeys(decoder, piece.bytes, keys);
    EXPECT_LE(decoder.pending.size(), kLongestKeptReply);
    if (AwaitingMore(decoder) && piece.silenceMs >= MoreWaitMs(decoder)) FlushKeys(decoder, keys);
  }
  return keys;
}

// Silence a terminal string may have in it: just under 2 s. After its
// first byte, the ESC, it is a key's wait: an ESC followed by nothing for
// longer is the Escape key.
constexpr int kSlowLinkMs = 1999;
constexpr int kKeyGapMs = 20;

// `string` between the typed 1 and 2, a byte at a time with the longest
// silence after each.
std::vector<Piece> ByteByByte(std::string_view string) {
  std::vector<Piece> pieces{{"1", kSlowLinkMs}};
  for (std::size_t i = 0; i < string.size(); ++i)
    pieces.push_back({std::string(1, string[i]), i == 0 ? kKeyGapMs : kSlowLinkMs});
  pieces.push_back({"2", kSlowLinkMs});
  return pieces;
}

struct StringCase {
  std::string name;
  std::string bytes;
  bool kept;  // a reply handed on by TakeReplies
};

std::vector<StringCase> StringCases() {
  std::string manyParameters = "\x1b[";
  for (int i = 0; i < 10000; ++i) manyParameters += "1;";
  manyParameters += "m";
  const std::string longDcs = "\x1bP" + std::string(1 << 20, '7') + "\x1b\\";
  std::string longestKept = "\x1bP" + std::string(kLongestKeptReply - 4, '7') + "\x1b\\";
  std::vector<StringCase> cases = {
      {"CSI with 10000 parameters", manyParameters, false},
      {"1 MB DCS", longDcs, false},
      {"DCS of the longest kept length", longestKept, true},
      {"DCS a byte too long to keep", "\x1bP7" + longestKept.substr(2), false},
      {"device attributes, too long to keep", "\x1b[?" + std::string(kLongestKeptReply, '1') + "c",
       false},
      {"DCS with BEL, Enter and 8-bit bytes", "\x1bPa\ab\r\xC3\xA4\x9C\x1b\\", true},
      {"OSC ended by BEL", "\x1b]11;rgb:0000/0000/aaaa\a", true},
      {"PM", "\x1b^private\x1b\\", false},
      {"SOS", "\x1bXstart of string\x1b\\", false},
      {"mode report", "\x1b[?2026;2$y", false},
      {"unknown key", "\x1b[99;5~", false},
  };
  for (std::string_view reply : kReplies) cases.push_back({"reply", std::string(reply), true});
  return cases;
}

TEST(KeyDecoderTest, StringsAreSwallowedWholeHoweverSplitAndSlow) {
  for (const StringCase& c : StringCases()) {
    SCOPED_TRACE(c.name + ": " + testing::PrintToString(c.bytes.substr(0, 40)));
    KeyDecoder decoder;
    EXPECT_EQ(Deliver(decoder, {{"1" + c.bytes + "2", 0}}), (Keys{Char('1'), Char('2')}));
    EXPECT_EQ(Deliver(decoder, ByteByByte(c.bytes)), (Keys{Char('1'), Char('2')}));
    EXPECT_FALSE(AwaitingMore(decoder));
    if (c.bytes.size() > 100) continue;
    for (std::size_t split = 1; split < c.bytes.size(); ++split) {
      SCOPED_TRACE("split at " + std::to_string(split));
      const int silence = split == 1 ? kKeyGapMs : kSlowLinkMs;
      const Keys keys = Deliver(decoder, {{"1" + c.bytes.substr(0, split), silence},
                                          {c.bytes.substr(split) + "2", kSlowLinkMs}});
      EXPECT_EQ(keys, (Keys{Char('1'), Char('2')}));
    }
  }
}

// Cut off, a string ends after 2 s of silence or at the next ESC; nothing
// in it is typed, and what comes after it is taken as keys.
TEST(KeyDecoderTest, UnterminatedStringIsDroppedUpToSilenceOrEscape) {
  const std::string unterminated[] = {
      "\x1bP1;2|abc",  "\x1b]11;rgb:0000/0000/aaaa",     "\x1b_Gi=31;",
      "\x1b[?62;4;22", "\x1b[" + std::string(5000, '1'), "\x1bP" + std::string(5000, '7'),
  };
  for (const std::string& string : unterminated) {
    SCOPED_TRACE(testing::PrintToString(string.substr(0, 20)));
    KeyDecoder decoder;
    EXPECT_EQ(Deliver(decoder, {{"1" + string, 2000}, {"2", 0}}), (Keys{Char('1'), Char('2')}));
    EXPECT_EQ(Deliver(decoder, {{"1" + string + "\x1b[A2", 0}}),
              (Keys{Char('1'), KeyEvent::Scan(0x48), Char('2')}));
    EXPECT_EQ(Deliver(decoder, {{"1" + string, kSlowLinkMs}, {"\x1b", 2000}}),
              (Keys{Char('1'), kEscape}));
  }
}

TEST(KeyDecoderTest, LoneEscapeIsStillTheEscapeKey) {
  KeyDecoder decoder;
  Keys keys;
  DecodeKeys(decoder, "\x1b", keys);
  EXPECT_TRUE(keys.empty());
  EXPECT_TRUE(AwaitingMore(decoder));
  FlushKeys(decoder, keys);
  EXPECT_EQ(keys, Keys{kEscape});
  EXPECT_EQ(Deliver(decoder, {{"1", 0}, {"\x1b", 30}, {"2", 0}}),
            (Keys{Char('1'), kEscape, Char('2')}));
  // After the key's wait the next bytes are typed, whatever they are.
  EXPECT_EQ(Deliver(decoder, {{"\x1b", 30}, {"[?62;4;22c", 0}}),
            (Keys{kEscape, Char('['), Char('?'), Char('6'), Char('2'), Char(';'), Char('4'),
                  Char(';'), Char('2'), Char('2'), Char('c')}));
}

// What the terminal sent once the query's wait was over, for the picture
// display to read.
TEST(KeyDecoderTest, CompleteRepliesAreKeptForTakeReplies) {
  for (const StringCase& c : StringCases()) {
    SCOPED_TRACE(c.name + ": " + testing::PrintToString(c.bytes.substr(0, 40)));
    KeyDecoder decoder;
    Deliver(decoder, ByteByByte(c.bytes));
    EXPECT_EQ(TakeReplies(decoder), c.kept ? c.bytes : "");
    Deliver(decoder, {{"1" + c.bytes + "2" + c.bytes, 0}});
    EXPECT_EQ(TakeReplies(decoder), c.kept ? c.bytes + c.bytes : "");
    EXPECT_EQ(TakeReplies(decoder), "");
  }
  // A modified F3 is a key, no cursor report; a cut-off reply is not kept.
  KeyDecoder decoder;
  Deliver(decoder, {{"\x1b[1;5R\x1bP>|XTerm", 2000}, {"(379)\x1b\\", 0}});
  EXPECT_EQ(TakeReplies(decoder), "");
}

TEST(KeyDecoderTest, KeptRepliesAreBoundedOldestDropped) {
  KeyDecoder decoder;
  Keys keys;
  std::vector<std::string> sent;
  for (int i = 0; i < 100; ++i) {
    sent.push_back("\x1bP" + std::to_string(i) + std::string(200, 'x') + "\x1b\\");
    DecodeKeys(decoder, sent.back(), keys);
  }
  const std::string kept = TakeReplies(decoder);
  EXPECT_LE(kept.size(), kMostKeptReplyBytes);
  EXPECT_GT(kept.size(), kMostKeptReplyBytes - sent.back().size());
  // The newest whole, and starting with a whole reply.
  EXPECT_TRUE(kept.ends_with(sent.back()));
  std::string newest;
  for (auto it = sent.rbegin(); newest.size() < kept.size(); ++it) newest = *it + newest;
  EXPECT_EQ(kept, newest);
  EXPECT_TRUE(keys.empty());
}

// The size notice's keys are dropped, the one under way too; a reply under
// way still is one, and Ctrl-C still comes through.
TEST(KeyDecoderTest, DroppedPendingKeyGivesNothing) {
  const BytesCase cases[] = {
      {"", {}},
      {"O", {}},
      {"\xC3\xA4", {}},
      {"[A", {}},
      {"x", {}},
      {"\x1b[A", {KeyEvent::Scan(0x48)}},  // the first ESC was the dropped Escape
      {"\x03", {KeyEvent::Break()}},
      {"[?62;4;22c", {}},
  };
  for (const BytesCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    KeyDecoder decoder;
    Keys keys;
    DecodeKeys(decoder, "\x1b", keys);
    DropPendingKey(decoder);
    DecodeKeys(decoder, c.bytes, keys);
    FlushKeys(decoder, keys);
    DecodeKeys(decoder, "5", keys);
    Keys expected = c.keys;
    expected.push_back(Char('5'));
    EXPECT_EQ(keys, expected);
  }
  KeyDecoder decoder;
  Keys keys;
  DecodeKeys(decoder, "\x1b[?62;", keys);
  DropPendingKey(decoder);
  DecodeKeys(decoder, "4;22c", keys);
  EXPECT_TRUE(keys.empty());
  EXPECT_EQ(TakeReplies(decoder), "\x1b[?62;4;22c");
}

}  // namespace
}  // namespace antcalc
