#include "harness/program_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/main_program.h"
#include "console/console.h"
#include "console/keyboard.h"
#include "console/printer.h"
#include "text/cp437.h"

namespace antcalc::test {

namespace {

// What a plain file holds; a named pipe or a device given as the printer has
// nothing to read back (and opening a pipe would wait for a writer).
std::string ReadFile(const std::filesystem::path& path) {
  if (!std::filesystem::is_regular_file(path)) return {};
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::vector<KeyEvent> ParseScript(std::string_view script) {
  try {
    return ParseKeyScript(script);
  } catch (std::invalid_argument& unknown) {
    ADD_FAILURE() << unknown.what();
    return {};
  }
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
  StopConsole();  // the front end ends with this run
  run.printer = ReadFile(options.printerPath);
  if (!folder.empty()) std::filesystem::remove_all(folder);
  PrinterPath() = "LPT1";
  return run;
}

std::string RowText(const ScreenBuffer& screen, int row) {
  std::string bytes;
  for (int x = 0; x < kScreenColumns; ++x)
    bytes += static_cast<char>(screen.At(x, row - 1).character);
  return Cp437ToUtf8(bytes);
}

std::string TextAt(const ScreenBuffer& screen, int column, int row, int length) {
  std::string bytes;
  for (int x = column - 1; x < column - 1 + length && x < kScreenColumns; ++x)
    bytes += static_cast<char>(screen.At(x, row - 1).character);
  return Cp437ToUtf8(bytes);
}

std::string ScreenText(const ScreenBuffer& screen) {
  std::string text;
  for (int row = 1; row <= kScreenRows; ++row) {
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
