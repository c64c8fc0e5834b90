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

TEST(KeyDecoderTest, AReplyUnderWayIsWaitedForLongerThanAKey) {
  KeyDecoder decoder;
  Keys keys;
  DecodeKeys(decoder, "\x1b", keys);
  const int keyWait = MoreWaitMs(decoder);
  DecodeKeys(decoder, "P>|XTe", keys);
  EXPECT_GT(MoreWaitMs(decoder), keyWait);
  DecodeKeys(decoder, "rm(379)\x1b\\", keys);
  EXPECT_TRUE(keys.empty());
  // ESC and P alone are Alt-P, a key without a character.
  DecodeKeys(decoder, "\x1bP", keys);
  EXPECT_EQ(MoreWaitMs(decoder), keyWait);
  FlushKeys(decoder, keys);
  EXPECT_EQ(keys, (Keys{KeyEvent::Scan(scan::AltKey('P'))}));
}

TEST(KeyDecoderTest, LoneEscapeWaitsForTheTimeout) {
  KeyDecoder decoder;
  Keys keys;
  DecodeKeys(decoder, "\x1b", keys);
  EXPECT_TRUE(keys.empty());
  EXPECT_TRUE(AwaitingMore(decoder));
  FlushKeys(decoder, keys);
  EXPECT_EQ(keys, Keys{kEscape});
  EXPECT_FALSE(AwaitingMore(decoder));

  // What comes after the timeout starts afresh.
  keys.clear();
  DecodeKeys(decoder, "[A", keys);
  EXPECT_EQ(keys, (Keys{Char('['), Char('A')}));
}

TEST(KeyDecoderTest, FlushTakesAnUnfinishedSequenceAsTyped) {
  const BytesCase cases[] = {
      {"\x1b\x1b", {kEscape, kEscape}},
      {"\x1bO", {KeyEvent::Scan(0x18)}},  // Alt-O: an SS3 that never went on
      {"\x1b[", {}},                      // Alt-[: no key of its own
      {"\x1bP", {KeyEvent::Scan(0x19)}},
      {"\x1b[[", {kEscape, Char('['), Char('[')}},
      {"\x1b[1;", {kEscape, Char('['), Char('1'), Char(';')}},
      {"a\xC3", {Char('a')}},  // a cut-off character is dropped
      {"\xE2\x95", {}},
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

TEST(KeyDecoderTest, BrokenSequenceIsTakenAsTyped) {
  EXPECT_EQ(Decode("\x1b[1\r"), (Keys{kEscape, Char('['), Char('1'), Char(13)}));
  EXPECT_EQ(Decode("\x1b[\x1b[B"), (Keys{kEscape, Char('['), KeyEvent::Scan(0x50)}));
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

TEST(KeyDecoderTest, EndlessSequenceDoesNotGrowWithoutBound) {
  KeyDecoder decoder;
  Keys keys;
  DecodeKeys(decoder, "\x1b[", keys);
  for (int i = 0; i < 1000; ++i) {
    DecodeKeys(decoder, "1", keys);
    ASSERT_LE(decoder.pending.size(), 64u);
  }
  for (const KeyEvent& key : keys) EXPECT_NE(key, kEscape);
}

}  // namespace
}  // namespace antcalc
