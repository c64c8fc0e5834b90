#include "text/cp437.h"

#include <gtest/gtest.h>

#include <string>

namespace antcalc {
namespace {

std::string AllCodes() {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
  return bytes;
}

// The IBM PC glyphs, 32 codes a line, written out independently of the table.
constexpr std::string_view kPcGlyphs =
    " ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    " !\"#$%&'()*+,-./0123456789:;<=>?"
    "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    "`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    "ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    "áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    "└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    "αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";

TEST(Cp437Test, EveryCodeShowsItsPcGlyph) {
  EXPECT_EQ(Cp437ToUtf8(AllCodes()), kPcGlyphs);
}

TEST(Cp437Test, AllCodesRoundTrip) {
  std::string expected = AllCodes();
  expected[0] = ' ';  // NUL shows as a blank, so it comes back as one
  EXPECT_EQ(Utf8ToCp437(Cp437ToUtf8(AllCodes())), expected);
  for (int b = 1; b < 256; ++b) {
    const auto byte = static_cast<std::uint8_t>(b);
    EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(byte)), byte) << "code " << b;
  }
}

TEST(Cp437Test, AsciiAndControlCharactersMapToThemselves) {
  for (char32_t c = 0; c < 0x80; ++c) EXPECT_EQ(UnicodeToCp437(c), c) << "U+" << int(c);
  EXPECT_EQ(Utf8ToCp437("Antenne 1:\t\r\n"), "Antenne 1:\t\r\n");
}

struct CharCase {
  std::string_view utf8;
  std::uint8_t code;
};

TEST(Cp437Test, GermanLettersAndBoxCharacters) {
  const CharCase cases[] = {
      {"ä", 0x84}, {"ö", 0x94}, {"ü", 0x81}, {"Ä", 0x8E}, {"Ö", 0x99}, {"Ü", 0x9A},
      {"ß", 0xE1}, {"é", 0x82}, {"╔", 201},  {"═", 205},  {"╗", 187},  {"║", 186},
      {"╚", 200},  {"╝", 188},  {"°", 0xF8}, {"µ", 0xE6}, {"²", 0xFD}, {"■", 0xFE},
  };
  for (const CharCase& c : cases) {
    const std::string byte(1, static_cast<char>(c.code));
    EXPECT_EQ(Utf8ToCp437(c.utf8), byte) << c.utf8;
    EXPECT_EQ(Cp437ToUtf8(byte), c.utf8) << c.utf8;
  }
  EXPECT_EQ(Utf8ToCp437("╚Größe═"),
            "\xC8Gr\x94\xE1"
            "e\xCD");
}

struct TextCase {
  std::string_view input;
  std::string_view expected;
};

TEST(Cp437Test, CharactersWithoutACodeBecomeQuestionMarks) {
  const TextCase cases[] = {
      {"a⠁b", "a?b"},        // braille
      {"x😀y", "x?y"},        // emoji, four bytes
      {"5 €", "5 ?"},        // not in the code page
      {"e\u0301", "e?"},     // combining accent
      {"Ω\u2126", "\xEA?"},  // the ohm sign is not the Greek letter
  };
  for (const TextCase& c : cases) EXPECT_EQ(Utf8ToCp437(c.input), c.expected) << c.input;
}

TEST(Cp437Test, MalformedBytesBecomeQuestionMarksOneEach) {
  const TextCase cases[] = {
      {"a\x80z", "a?z"},             // stray continuation byte
      {"a\xFFz", "a?z"},             // never valid
      {"a\xC3", "a?"},               // cut off at the end
      {"\xE2\x95", "??"},            // cut-off three-byte character
      {"\xC3(", "?("},               // lead byte without continuation
      {"\xC0\xAF", "??"},            // overlong '/'
      {"\xE0\x80\xAF", "???"},       // overlong, three bytes
      {"\xED\xA0\x80", "???"},       // surrogate
      {"\xF4\x90\x80\x80", "????"},  // above U+10FFFF
      {"\xC3\xA4\x80\xC3\xB6", "\x84?\x94"},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(Utf8ToCp437(c.input), c.expected) << testing::PrintToString(c.input);
  }
}

}  // namespace
}  // namespace antcalc
