#include "text/transliteration.h"

#include "text/utf8.h"

namespace antcalc {

namespace {

struct Spelling {
  char32_t character;
  const char* ascii;
};

constexpr Spelling kSpellings[] = {
    {U'ä', "ae"}, {U'ö', "oe"}, {U'ü', "ue"}, {U'Ä', "Ae"}, {U'Ö', "Oe"},  {U'Ü', "Ue"},
    {U'ß', "ss"}, {U'„', "\""}, {U'“', "\""}, {U'”', "\""}, {U'‚', "'"},   {U'‘', "'"},
    {U'’', "'"},  {U'–', "-"},  {U'—', "-"},  {U'×', "x"},  {U'…', "..."}, {U'λ', "lambda"},
};

}  // namespace

std::string TransliterateToAscii(std::string_view utf8) {
  std::string ascii;
  while (!utf8.empty()) {
    const Utf8Char c = ReadUtf8Char(utf8);
    const std::size_t length = c.status == Utf8Status::Complete ? c.length : 1;
    utf8.remove_prefix(length);
    if (c.status != Utf8Status::Complete) {
      ascii += '?';
    } else if (c.code < 0x80) {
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

}  // namespace antcalc
