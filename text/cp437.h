// Code page 437, the character set of the PC text console: every cell and
// every printed byte is one of its 256 codes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace antcalc {

// The glyph a PC screen shows for `byte`. Codes 0x01-0x1F and 0x7F are the PC
// graphic symbols; 0x00 shows as a blank.
char32_t Cp437ToUnicode(std::uint8_t byte);

// The code for `c`, if code page 437 has one. Control characters 0x00-0x1F
// and DEL map to themselves, so key codes pass through unchanged.
std::optional<std::uint8_t> UnicodeToCp437(char32_t c);

// A character without a code page 437 form, or a malformed byte, becomes '?'.
std::string Utf8ToCp437(std::string_view utf8);

std::string Cp437ToUtf8(std::string_view bytes);

}  // namespace antcalc
