#include "text/utf8.h"

#include <cstdint>

namespace antcalc {

namespace {

bool IsContinuation(std::uint8_t b) {
  return (b & 0xC0) == 0x80;
}

}  // namespace

Utf8Char ReadUtf8Char(std::string_view bytes) {
  const auto lead = static_cast<std::uint8_t>(bytes[0]);
  if (lead < 0x80) return {Utf8Status::Complete, lead, 1};

  std::size_t length = 0;
  char32_t code = 0;
  // The second byte's range rules out overlong forms, surrogates and values
  // above U+10FFFF in one check.
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0Fu;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07u;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {};
  }

  for (std::size_t i = 1; i < length; ++i) {
    if (i >= bytes.size()) return {Utf8Status::Incomplete, 0, 1};
    const auto b = static_cast<std::uint8_t>(bytes[i]);
    const bool fits = i == 1 ? (b >= low && b <= high) : IsContinuation(b);
    if (!fits) return {};
    code = (code << 6) | (b & 0x3Fu);
  }
  return {Utf8Status::Complete, code, length};
}

void AppendUtf8(std::string& out, char32_t c) {
  auto put = [&out](char32_t byte) { out.push_back(static_cast<char>(byte)); };
  if (c < 0x80) {
    put(c);
  } else if (c < 0x800) {
    put(0xC0 | (c >> 6));
    put(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    put(0xE0 | (c >> 12));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  } else {
    put(0xF0 | (c >> 18));
    put(0x80 | ((c >> 12) & 0x3F));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  }
}

}  // namespace antcalc
