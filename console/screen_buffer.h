// The 80 x 25 grid of code page 437 characters and PC attributes that the
// console writes into and the front end shows.
#pragma once

#include <array>
#include <cstdint>

namespace antcalc {

// The size of the PC text screen.
inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;

// Text attribute bits: 0-3 foreground, 4-6 background, 7 blink.
using Attribute = std::uint8_t;

struct Cell {
  std::uint8_t character = ' ';
  std::uint8_t attribute = 0x07;
  bool operator==(const Cell&) const = default;
};

struct ScreenBuffer {
  std::array<std::array<Cell, kScreenColumns>, kScreenRows> cells{};
  int cursorColumn = 0;  // 0-based screen position of the cursor
  int cursorRow = 0;

  // The cell sink: writes outside the grid are dropped.
  void Put(int column, int row, Cell cell) {
    if (column >= 0 && column < kScreenColumns && row >= 0 && row < kScreenRows)
      cells[row][column] = cell;
  }
  const Cell& At(int column, int row) const { return cells[row][column]; }
};

}  // namespace antcalc
