// A key as the PC keyboard gives it: a code page 437 character, a scan code
// for a key without one, or Ctrl-Break. A character typed as text is Text:
// it is always a character to echo, also where its code page 437 byte is
// that of a control key (♪ is 13, like Enter; ☺ is 1, like Ctrl-A).
#pragma once

#include <cstdint>

namespace antcalc {

struct KeyEvent {
  enum class Kind : std::uint8_t { Character, Scan, Break, Text };
  Kind kind = Kind::Character;
  std::uint8_t code = 0;  // code page 437 character or PC scan code

  static KeyEvent Character(std::uint8_t c) { return {Kind::Character, c}; }
  static KeyEvent Scan(std::uint8_t s) { return {Kind::Scan, s}; }
  static KeyEvent Break() { return {Kind::Break, 0}; }
  static KeyEvent Text(std::uint8_t c) { return {Kind::Text, c}; }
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

// Alt and a letter or digit: the scan code of its key, as the PC keyboard
// gives it (Alt-A 0x1E, Alt-1 0x78); nothing for other keys.
constexpr std::uint8_t AltKey(char key) {
  // The letter rows from scan code 0x10, with the keys between them as gaps.
  constexpr char kRows[] = "QWERTYUIOP\0\0\0\0ASDFGHJKL\0\0\0\0\0ZXCVBNM";
  if (key >= 'a' && key <= 'z') key = static_cast<char>(key - 32);
  for (std::size_t i = 0; i + 1 < sizeof kRows; ++i)
    if (kRows[i] != '\0' && kRows[i] == key) return static_cast<std::uint8_t>(0x10 + i);
  if (key >= '1' && key <= '9') return static_cast<std::uint8_t>(0x78 + (key - '1'));
  if (key == '0') return 0x81;
  return 0;
}

// F1 to F12 by number: F1 to F10 are 0x3B to 0x44, F11 and F12 came later
// and got 0x85 and 0x86.
constexpr std::uint8_t FunctionKey(int n) {
  return n <= 10 ? static_cast<std::uint8_t>(0x3A + n) : static_cast<std::uint8_t>(0x85 + n - 11);
}
}  // namespace scan

}  // namespace antcalc
