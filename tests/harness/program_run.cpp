#include "harness/program_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/printer.h"
#include "shell/main_program.h"

namespace antcalc::test {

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

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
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

std::vector<KeyEvent> ParseScript(std::string_view script) {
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
        ADD_FAILURE() << "unknown key {" << name << "}";
      else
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

ProgramRun RunProgram(std::string_view script, RunOptions options) {
  ProgramRun run;
  std::filesystem::path folder;
  if (options.printerPath.empty()) {
    char pattern[] = "/tmp/antcalc-test-XXXXXX";
    folder = ::mkdtemp(pattern);
    options.printerPath = (folder / "LPT1").string();
  }
  PrinterPath() = options.printerPath;
  ScriptFrontEnd frontEnd(ParseScript(script), options.colors, &run.screens, &run.pictures,
                          options.adapter);
  try {
    run.end = RunAntcalc(frontEnd);
    run.ended = true;
    PresentScreen();  // the screen as the program left it
  } catch (ScriptExhausted&) {
    run.ended = false;
  }
  run.printer = ReadFile(options.printerPath);
  if (!folder.empty()) std::filesystem::remove_all(folder);
  PrinterPath() = "LPT1";
  return run;
}

std::string RowText(const ScreenBuffer& screen, int row) {
  std::string bytes;
  for (int x = 0; x < ScreenBuffer::kColumns; ++x)
    bytes += static_cast<char>(screen.At(x, row - 1).character);
  return Cp437ToUtf8(bytes);
}

std::string TextAt(const ScreenBuffer& screen, int column, int row, int length) {
  std::string bytes;
  for (int x = column - 1; x < column - 1 + length && x < ScreenBuffer::kColumns; ++x)
    bytes += static_cast<char>(screen.At(x, row - 1).character);
  return Cp437ToUtf8(bytes);
}

std::string ScreenText(const ScreenBuffer& screen) {
  std::string text;
  for (int row = 1; row <= ScreenBuffer::kRows; ++row) {
    std::string line = RowText(screen, row);
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + "\n";
  }
  return text;
}

std::uint8_t AttributeAt(const ScreenBuffer& screen, int column, int row) {
  return screen.At(column - 1, row - 1).attribute;
}

void ExpectScreen(const ScreenBuffer& screen, const std::string& name) {
  std::filesystem::path path = std::filesystem::path(ANTCALC_FIXTURES) / (name + ".txt");
  std::string actual = ScreenText(screen);
  const char* update = std::getenv("ANTCALC_UPDATE_FIXTURES");
  if (update && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  std::string expected = ReadFile(path);
  if (expected != actual) {
    ADD_FAILURE() << "screen differs from fixture " << path << "\n--- expected ---\n"
                  << expected << "--- actual ---\n"
                  << actual;
  }
}

}  // namespace antcalc::test
