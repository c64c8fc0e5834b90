#include "text/transliteration.h"

#include "text/utf8.h"

namespace antcalc {

namespace {

struct Spelling {
  char32_t character;
  const char* ascii;
};

constexpr Spelling kSpellings[] = {
    {U'ä', "ae"},  {U'ö', "oe"}, {U'ü', "ue"}, {U'Ä', "Ae"},    {U'Ö', "Oe"},  {U'Ü', "Ue"},
    {U'ß', "ss"},  {U'„', "\""}, {U'“', "\""}, {U'”', "\""},    {U'‚', "'"},   {U'‘', "'"},
    {U'’', "'"},   {U'–', "-"},  {U'—', "-"},  {U'×', "x"},     {U'…', "..."}, {U'λ', "lambda"},
    {U'±', "+/-"}, {U'≤', "<="}, {U'≥', ">="}, {U'°', " Grad"}, {U'Ω', "Ohm"},
};

// Where ISO-8859-15 differs from ISO-8859-1 (€, Š, š, Ž, ž, Œ, œ, Ÿ).
constexpr char32_t kNotShared[] = {0xA4, 0xA6, 0xA8, 0xB4, 0xB8, 0xBC, 0xBD, 0xBE};

bool InBothLatinSets(char32_t code) {
  if (code < 0xA0 || code > 0xFF) return false;
  for (char32_t c : kNotShared)
    if (c == code) return false;
  return true;
}

std::string Transliterate(std::string_view utf8, bool latin) {
  std::string ascii;
  while (!utf8.empty()) {
    const Utf8Char c = ReadUtf8Char(utf8);
    const std::size_t length = c.status == Utf8Status::Complete ? c.length : 1;
    utf8.remove_prefix(length);
    if (c.status != Utf8Status::Complete) {
      ascii += '?';
    } else if (c.code < 0x80 || (latin && InBothLatinSets(c.code))) {
      ascii += static_cast<char>(c.code);
    } else {
      const char* spelled = "?";
      for (const Spelling& s : kSpellings)
        if (s.character == c.code) spelled = s.ascii;
      ascii += spelled;
    }
  }
  return ascii;
}

}  // namespace

std::string TransliterateToAscii(std::string_view utf8) {
  return Transliterate(utf8, false);
}

std::string TransliterateToLatin(std::string_view utf8) {
  return Transliterate(utf8, true);
}

}  // namespace antcalc
