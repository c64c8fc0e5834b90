#include "console/line_editor.h"

namespace antcalc {

namespace {

constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kCtrlS = 19;
constexpr std::uint8_t kEscape = 27;
constexpr std::uint8_t kCtrlA = 1;
constexpr std::uint8_t kCtrlD = 4;
constexpr std::uint8_t kCtrlF = 6;

LineEdit Append(LineEditor& editor, std::string_view text) {
  std::size_t room = kMaxLineLength - editor.buffer.size();
  LineEdit edit;
  edit.append = text.substr(0, room);
  editor.buffer += edit.append;
  return edit;
}

LineEdit Erase(LineEditor& editor, std::size_t count) {
  LineEdit edit;
  edit.erase = count;
  editor.buffer.resize(editor.buffer.size() - count);
  return edit;
}

std::string_view PreviousFrom(const LineEditor& editor) {
  std::string_view previous = editor.previous;
  if (editor.buffer.size() >= previous.size()) return {};
  return previous.substr(editor.buffer.size());
}

}  // namespace

LineEdit HandleLineKey(LineEditor& editor, KeyEvent key) {
  if (key.kind == KeyEvent::Kind::Text)
    return Append(editor, std::string(1, static_cast<char>(key.code)));
  if (key.kind != KeyEvent::Kind::Character) return {};
  std::uint8_t c = key.code;
  switch (c) {
    case kEnter: {
      LineEdit edit;
      edit.done = true;
      editor.previous = std::move(editor.buffer);
      editor.buffer.clear();
      return edit;
    }
    case kBackspace:
    case kCtrlS:
      return Erase(editor, editor.buffer.empty() ? 0 : 1);
    case kEscape:
    case kCtrlA:
      return Erase(editor, editor.buffer.size());
    case kCtrlD:
      return Append(editor, PreviousFrom(editor).substr(0, 1));
    case kCtrlF:
      return Append(editor, PreviousFrom(editor));
    default:
      if (c < 32) return {};
      return Append(editor, std::string(1, static_cast<char>(c)));
  }
}

}  // namespace antcalc
