// The screen a real terminal would show for a program's output: libvterm
// fed with the bytes, read back as text, colours and attributes of each cell,
// the cursor and which screen (normal or alternate) is up. Images are not
// drawn: libvterm swallows sixel strings (DCS), and the strings it does not
// know (APC, as kitty graphics, PM, SOS) are dropped before it sees them.
// libvterm's own answers (to the device attributes query and the like) are
// kept, never sent; the fake terminal answers the queries.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "harness/sequence_tracker.h"

namespace antcalc::harness {

// A cell's foreground or background. `red`, `green` and `blue` are always
// set: a palette colour as xterm's default palette shows it, the default
// colours as libvterm's (light grey on black).
struct CellColor {
  enum class Kind { Default, Palette, Rgb };
  Kind kind = Kind::Default;
  int index = -1;  // 0..255 for Kind::Palette, else -1
  std::uint8_t red = 0, green = 0, blue = 0;

  bool IsPalette(int paletteIndex) const { return kind == Kind::Palette && index == paletteIndex; }
};

struct CellAttributes {
  CellColor foreground, background;
  bool bold = false, underline = false, blink = false, reverse = false, italic = false;
};

class TerminalModel {
 public:
  TerminalModel(int columns, int rows);
  TerminalModel(TerminalModel&&) noexcept;
  TerminalModel& operator=(TerminalModel&&) noexcept;
  ~TerminalModel();

  void Feed(std::string_view bytes);
  // The window's new size in cells, as a resize tells the terminal.
  void Resize(int columns, int rows);

  // Row (0-based) as UTF-8 text, trailing blanks kept; the right half of a
  // wide character adds nothing.
  std::string Row(int row) const;
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  // The cell's (first) character; U' ' where nothing was written, 0 on the
  // right half of a wide character.
  char32_t At(int column, int row) const;
  CellAttributes Attributes(int column, int row) const;
  CellColor Foreground(int column, int row) const { return Attributes(column, row).foreground; }
  CellColor Background(int column, int row) const { return Attributes(column, row).background; }
  int CursorColumn() const;
  int CursorRow() const;
  bool CursorVisible() const;
  bool AlternateScreen() const;
  // True between sequences: nothing half-received.
  bool Idle() const { return tracker_.Idle(); }
  // What libvterm would have answered so far (e.g. to ESC [ c), and clears
  // it; for a test that wants to send it itself.
  std::string TakeAnswers();

  struct Emulator;  // libvterm's terminal and the properties it reported

 private:
  int columns_, rows_;
  std::unique_ptr<Emulator> emulator_;
  SequenceTracker tracker_;
  std::string heldUtf8_;  // the start of a character whose other bytes are still to come
};

}  // namespace antcalc::harness
