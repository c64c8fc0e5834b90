/*
 * Turns a list of key events back into key script text, one key after another, and quotes such
 * text for C++ source. Each event is written by its kind: characters through AppendCharacter, scan
 * codes by name through ScanName, text symbols as UTF-8 once HasScript has accepted them. A key
 * that no script can type ends the conversion with an exception instead of being dropped, so a
 * returned script stands for the whole list. HasScript gives the same verdict beforehand without
 * throwing.
 */
#include "fuzz/key_script.h"

#include <stdexcept>

#include "text/cp437.h"

namespace antcalc::fuzz {

namespace {

const char* ScanName(std::uint8_t code) {
  static constexpr const char* kFunctionKeys[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                                  "F7", "F8", "F9", "F10", "F11", "F12"};
  // Function keys are numbered from 1 and the table from 0: n = 10 picks kFunctionKeys[9], "F10".
  for (int n = 1; n <= 12; ++n)
    if (code == scan::FunctionKey(n)) return kFunctionKeys[n - 1];
  switch (code) {
    case scan::kUp:
      return "Up";
    case scan::kDown:
      return "Down";
    case scan::kLeft:
      return "Left";
    case scan::kRight:
      return "Right";
    case scan::kHome:
      return "Home";
    case scan::kEnd:
      return "End";
    case scan::kPageUp:
      return "PgUp";
    case scan::kPageDown:
      return "PgDn";
    case scan::kInsert:
      return "Ins";
    case scan::kDelete:
      return "Del";
    default:
      return nullptr;
  }
}

void AppendCharacter(std::string& script, std::uint8_t code) {
  // The three named keys leave here first, so 13 becomes {Enter} and not {^M}.
  switch (code) {
    case 13:
      script += "{Enter}";
      return;
    case 27:
      script += "{Esc}";
      return;
    case 8:
      script += "{Bs}";
      return;
    case '{':
      throw std::invalid_argument("a key script cannot type '{'");
    default:
      break;
  }
  if (code < 0x20) {
    // {^@} is 0, {^A} 1, ... {^_} 31.
    script += "{^";
    script += static_cast<char>('@' + code);
    script += '}';
  } else if (code <= 0x7F) {
    // 0x7F too: its glyph ⌂ in UTF-8 would be the symbol typed as text.
    script += static_cast<char>(code);
  } else {
    script += Cp437ToUtf8(std::string(1, static_cast<char>(code)));
  }
}

bool IsControlByte(std::uint8_t code) {
  return code < 0x20 || code == 0x7F;
}

}  // namespace

bool HasScript(KeyEvent key) {
  switch (key.kind) {
    case KeyEvent::Kind::Character:
      return key.code != '{';
    case KeyEvent::Kind::Scan:
      return ScanName(key.code) != nullptr;
    case KeyEvent::Kind::Break:
      return true;
    case KeyEvent::Kind::Text:
      // Byte 0 counts as a control byte but is refused as text; 0x7F is accepted.
      return key.code != 0 && IsControlByte(key.code);
  }
  return false;
}

std::string KeyScriptText(const std::vector<KeyEvent>& keys) {
  std::string script;
  for (const KeyEvent& key : keys) {
    switch (key.kind) {
      case KeyEvent::Kind::Character:
        AppendCharacter(script, key.code);
        break;
      case KeyEvent::Kind::Scan: {
        const char* name = ScanName(key.code);
        if (!name)
          throw std::invalid_argument("no key name for scan code " + std::to_string(key.code));
        script += '{';
        script += name;
        script += '}';
        break;
      }
      case KeyEvent::Kind::Break:
        script += "{Break}";
        break;
      case KeyEvent::Kind::Text:
        // The symbol itself: in UTF-8 it takes more than one byte, which
        // tells it from the control key of the same byte.
        if (!HasScript(key))
          throw std::invalid_argument("no script for text " + std::to_string(key.code));
        script += Cp437ToUtf8(std::string(1, static_cast<char>(key.code)));
        break;
    }
  }
  return script;
}

// A script from KeyScriptText holds no raw control byte except 0x7F, so that is the one escaped
// here.
std::string CppStringLiteral(std::string_view text) {
  std::string literal = "\"";
  for (char c : text) {
    if (c == '\x7F') {
      // A hex escape takes in every hex digit after it: 0x7F followed by 'A' would read as \x7FA.
      // Closing and reopening the quotes ends the escape.
      literal += "\\x7F\"\"";  // the literal goes on after the escape
      continue;
    }
    if (c == '"' || c == '\\') literal += '\\';
    literal += c;
  }
  literal += '"';
  return literal;
}

}  // namespace antcalc::fuzz
