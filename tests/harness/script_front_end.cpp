#include "harness/script_front_end.h"

#include <map>
#include <stdexcept>
#include <string>

#include "text/cp437.h"

namespace antcalc {

namespace {

const std::map<std::string, KeyEvent, std::less<>>& NamedKeys() {
  static const std::map<std::string, KeyEvent, std::less<>> keys = {
      {"Enter", KeyEvent::Character(13)},
      {"Esc", KeyEvent::Character(27)},
      {"Bs", KeyEvent::Character(8)},
      {"Break", KeyEvent::Break()},
      {"F1", KeyEvent::Scan(scan::FunctionKey(1))},
      {"F2", KeyEvent::Scan(scan::FunctionKey(2))},
      {"F3", KeyEvent::Scan(scan::FunctionKey(3))},
      {"F4", KeyEvent::Scan(scan::FunctionKey(4))},
      {"F5", KeyEvent::Scan(scan::FunctionKey(5))},
      {"F6", KeyEvent::Scan(scan::FunctionKey(6))},
      {"F7", KeyEvent::Scan(scan::FunctionKey(7))},
      {"F8", KeyEvent::Scan(scan::FunctionKey(8))},
      {"F9", KeyEvent::Scan(scan::FunctionKey(9))},
      {"F10", KeyEvent::Scan(scan::FunctionKey(10))},
      {"F11", KeyEvent::Scan(scan::FunctionKey(11))},
      {"F12", KeyEvent::Scan(scan::FunctionKey(12))},
      {"Up", KeyEvent::Scan(scan::kUp)},
      {"Down", KeyEvent::Scan(scan::kDown)},
      {"Left", KeyEvent::Scan(scan::kLeft)},
      {"Right", KeyEvent::Scan(scan::kRight)},
      {"Home", KeyEvent::Scan(scan::kHome)},
      {"End", KeyEvent::Scan(scan::kEnd)},
      {"PgUp", KeyEvent::Scan(scan::kPageUp)},
      {"PgDn", KeyEvent::Scan(scan::kPageDown)},
      {"Ins", KeyEvent::Scan(scan::kInsert)},
      {"Del", KeyEvent::Scan(scan::kDelete)},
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
      if (close == std::string_view::npos)
        throw std::invalid_argument("unclosed key name: " + std::string(script));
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
    // One UTF-8 character, typed as its code page 437 byte; a symbol whose
    // byte is a control key's (♪, ☺) is text, as a terminal delivers it.
    std::size_t length = 1;
    while (length < script.size() && (static_cast<unsigned char>(script[length]) & 0xC0) == 0x80)
      ++length;
    std::string byte = Utf8ToCp437(script.substr(0, length));
    script.remove_prefix(length);
    std::uint8_t code = static_cast<std::uint8_t>(byte[0]);
    if (length > 1 && (code < 0x20 || code == 0x7F))
      keys.push_back(KeyEvent::Text(code));
    else
      keys.push_back(KeyEvent::Character(code == '\n' ? 13 : code));
  }
  return keys;
}

}  // namespace antcalc
