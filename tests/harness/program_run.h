// Runs the whole program in-process on a script of keys against the emulated
// console, and keeps the screen at every wait for a key, the way it ended and
// what it printed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/front_end.h"
#include "console/program_end.h"
#include "console/screen_buffer.h"
#include "harness/script_front_end.h"

namespace antcalc::test {

using antcalc::ScriptExhausted;
using antcalc::ScriptFrontEnd;

// A script in the form of ParseKeyScript; an unknown key name fails the test.
std::vector<KeyEvent> ParseScript(std::string_view script);

struct ProgramRun {
  ProgramEnd end;
  bool ended = false;                 // false: the script ran out at a wait
  std::vector<ScreenBuffer> screens;  // at every wait for a key, and at the end
  std::vector<Picture> pictures;      // at every wait for a key on a diagram
  std::string printer;                // the bytes written to the printer channel
  const ScreenBuffer& Last() const { return screens.back(); }
};

struct RunOptions {
  bool colors = true;
  std::string printerPath;    // empty: a fresh file in a temporary folder
  int adapter = kCgaAdapter;  // what graphics detection reports
};

ProgramRun RunProgram(std::string_view script, RunOptions options = {});

// The screen as 25 lines of UTF-8 text, trailing blanks removed.
std::string ScreenText(const ScreenBuffer& screen);
// One row (1-based) as UTF-8 text, trailing blanks kept.
std::string RowText(const ScreenBuffer& screen, int row);
// `length` cells from (column, row), 1-based, as UTF-8 text.
std::string TextAt(const ScreenBuffer& screen, int column, int row, int length);
std::uint8_t AttributeAt(const ScreenBuffer& screen, int column, int row);

// Compares with tests/fixtures/<name>.txt; prints both screens on a mismatch.
// ANTCALC_UPDATE_FIXTURES=1 writes the fixture instead.
void ExpectScreen(const ScreenBuffer& screen, const std::string& name);

}  // namespace antcalc::test
