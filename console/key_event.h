// A key as the PC keyboard gives it: a code page 437 character, a scan code
// for a key without one, or Ctrl-Break.
#pragma once

#include <cstdint>

namespace antcalc {

struct KeyEvent {
  enum class Kind : std::uint8_t { Character, Scan, Break };
  Kind kind = Kind::Character;
  std::uint8_t code = 0;  // code page 437 character or PC scan code

  static KeyEvent Character(std::uint8_t c) { return {Kind::Character, c}; }
  static KeyEvent Scan(std::uint8_t s) { return {Kind::Scan, s}; }
  static KeyEvent Break() { return {Kind::Break, 0}; }
  bool operator==(const KeyEvent&) const = default;
};

// PC scan codes of the keys without a character.
namespace scan {
inline constexpr std::uint8_t kHome = 0x47;
inline constexpr std::uint8_t kUp = 0x48;
inline constexpr std::uint8_t kPageUp = 0x49;
inline constexpr std::uint8_t kLeft = 0x4B;
inline constexpr std::uint8_t kRight = 0x4D;
inline constexpr std::uint8_t kEnd = 0x4F;
inline constexpr std::uint8_t kDown = 0x50;
inline constexpr std::uint8_t kPageDown = 0x51;
inline constexpr std::uint8_t kInsert = 0x52;
inline constexpr std::uint8_t kDelete = 0x53;

// F1 to F12 by number: F1 to F10 are 0x3B to 0x44, F11 and F12 came later
// and got 0x85 and 0x86.
constexpr std::uint8_t FunctionKey(int n) {
  return n <= 10 ? static_cast<std::uint8_t>(0x3A + n) : static_cast<std::uint8_t>(0x85 + n - 11);
}
}  // namespace scan

}  // namespace antcalc
