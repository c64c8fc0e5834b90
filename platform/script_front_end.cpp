#include "platform/script_front_end.h"

#include <map>
#include <stdexcept>
#include <string>

#include "platform/cp437.h"

namespace antcalc {

namespace {

const std::map<std::string, KeyEvent, std::less<>>& NamedKeys() {
  static const std::map<std::string, KeyEvent, std::less<>> keys = {
      {"Enter", KeyEvent::Character(13)}, {"Esc", KeyEvent::Character(27)},
      {"Bs", KeyEvent::Character(8)},     {"Break", KeyEvent::Break()},
      {"F1", KeyEvent::Scan(0x3B)},       {"F2", KeyEvent::Scan(0x3C)},
      {"F3", KeyEvent::Scan(0x3D)},       {"F4", KeyEvent::Scan(0x3E)},
      {"F5", KeyEvent::Scan(0x3F)},       {"F6", KeyEvent::Scan(0x40)},
      {"F7", KeyEvent::Scan(0x41)},       {"F8", KeyEvent::Scan(0x42)},
      {"F9", KeyEvent::Scan(0x43)},       {"F10", KeyEvent::Scan(0x44)},
      {"F11", KeyEvent::Scan(0x85)},      {"F12", KeyEvent::Scan(0x86)},
      {"Up", KeyEvent::Scan(0x48)},       {"Down", KeyEvent::Scan(0x50)},
      {"Left", KeyEvent::Scan(0x4B)},     {"Right", KeyEvent::Scan(0x4D)},
      {"Home", KeyEvent::Scan(0x47)},     {"End", KeyEvent::Scan(0x4F)},
      {"PgUp", KeyEvent::Scan(0x49)},     {"PgDn", KeyEvent::Scan(0x51)},
      {"Ins", KeyEvent::Scan(0x52)},      {"Del", KeyEvent::Scan(0x53)},
  };
  return keys;
}

}  // namespace

KeyEvent ScriptFrontEnd::NextKey() {
  if (next_ == keys_.size()) throw ScriptExhausted{};
  return keys_[next_++];
}

KeyEvent ScriptFrontEnd::WaitForKey(const ScreenBuffer& screen) {
  if (screens_) screens_->push_back(screen);
  return NextKey();
}

KeyEvent ScriptFrontEnd::WaitForKeyOnPicture(const Picture& picture) {
  if (pictures_) pictures_->push_back(picture);
  return NextKey();
}

void ScriptFrontEnd::Present(const ScreenBuffer& screen) {
  if (screens_) screens_->push_back(screen);
}

std::vector<KeyEvent> ParseKeyScript(std::string_view script) {
  std::vector<KeyEvent> keys;
  while (!script.empty()) {
    if (script.front() == '{') {
      std::size_t close = script.find('}');
      std::string_view name = script.substr(1, close - 1);
      script.remove_prefix(close + 1);
      if (name.size() == 2 && name[0] == '^') {
        keys.push_back(KeyEvent::Character(static_cast<std::uint8_t>(name[1] - '@')));
        continue;
      }
      auto found = NamedKeys().find(name);
      if (found == NamedKeys().end())
        throw std::invalid_argument("unknown key {" + std::string(name) + "}");
      keys.push_back(found->second);
      continue;
    }
    // One UTF-8 character, typed as its code page 437 byte.
    std::size_t length = 1;
    while (length < script.size() && (static_cast<unsigned char>(script[length]) & 0xC0) == 0x80)
      ++length;
    std::string byte = Utf8ToCp437(script.substr(0, length));
    script.remove_prefix(length);
    std::uint8_t code = static_cast<std::uint8_t>(byte[0]);
    keys.push_back(KeyEvent::Character(code == '\n' ? 13 : code));
  }
  return keys;
}

}  // namespace antcalc
