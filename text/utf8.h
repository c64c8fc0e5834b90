// UTF-8 reading and writing, one character at a time. Strict: overlong
// forms, surrogates and code points above U+10FFFF are invalid.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace antcalc {

enum class Utf8Status : unsigned char { Complete, Incomplete, Invalid };

struct Utf8Char {
  Utf8Status status = Utf8Status::Invalid;
  char32_t code = 0;       // the character, when Complete
  std::size_t length = 1;  // bytes it takes, when Complete
};

// Reads the character at the start of a non-empty `bytes`. Incomplete means
// the bytes are a valid beginning that needs more bytes; Invalid means the
// first byte cannot start a character here.
Utf8Char ReadUtf8Char(std::string_view bytes);

void AppendUtf8(std::string& out, char32_t c);

}  // namespace antcalc
