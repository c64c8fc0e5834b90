// Just enough of a VT100/xterm screen to tell when a program's output has
// drawn a screen: the characters at each cell and the cursor, from the
// sequences ncurses sends for xterm-256color. Attributes are ignored, and
// images (sixel, kitty graphics) are skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace antcalc::harness {

class TerminalModel {
 public:
  TerminalModel(int columns, int rows);

  void Feed(std::string_view bytes);

  // Row (0-based) as UTF-8 text, trailing blanks kept.
  std::string Row(int row) const;
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  char32_t At(int column, int row) const { return cells_[Index(column, row)]; }
  int CursorColumn() const { return column_; }
  int CursorRow() const { return row_; }
  // True between sequences: nothing half-received.
  bool Idle() const { return state_ == State::Ground && utf8Pending_ == 0; }

 private:
  enum class State { Ground, Escape, EscapeIntermediate, Csi, String };

  std::size_t Index(int column, int row) const {
    return static_cast<std::size_t>(row * columns_ + column);
  }
  void Print(char32_t c);
  void Control(char c);
  void Escape(char c);
  void CsiDispatch(char final);
  int Parameter(std::size_t i, int fallback) const;
  void Erase(int fromColumn, int fromRow, int toColumn, int toRow);

  int columns_, rows_;
  std::vector<char32_t> cells_;
  int column_ = 0, row_ = 0;
  bool wrapPending_ = false;
  char32_t last_ = U' ';
  State state_ = State::Ground;
  std::string parameters_;
  bool stringEscape_ = false;
  char32_t utf8Code_ = 0;
  int utf8Pending_ = 0;
};

}  // namespace antcalc::harness
