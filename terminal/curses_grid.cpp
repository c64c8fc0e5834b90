#include "terminal/curses_grid.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

#include "terminal/ncurses_wide.h"
#include "text/cp437.h"

namespace antcalc {

namespace {

// A pair number beyond 16 bits goes in the extended argument.
void SetCell(cchar_t& out, const wchar_t* text, attr_t attributes, int pair) {
  setcchar(&out, text, attributes, static_cast<short>(pair), &pair);
}

bool IsBlank(std::uint8_t character) {
  return character == ' ' || character == 0;
}

attr_t AttributesOf(const Rendition& r) {
  attr_t attributes = A_NORMAL;
  if (r.bold) attributes |= A_BOLD;
  if (r.blink) attributes |= A_BLINK;
  if (r.reverse) attributes |= A_REVERSE;
  return attributes;
}

void ToCchar(const Cell& cell, const Rendition& r, int pair, cchar_t& out) {
  wchar_t text[2] = {L' ', L'\0'};
  if (!IsBlank(cell.character)) {
    const auto glyph = static_cast<wchar_t>(Cp437ToUnicode(cell.character));
    text[0] = wcwidth(glyph) == 1 ? glyph : L'?';
  }
  SetCell(out, text, AttributesOf(r), pair);
}

}  // namespace

void CursesGrid::StartColors() {
  if (!has_colors()) return;
  start_color();
  colors_ = COLORS >= 8;
  colorCount_ = ColorCountOf(COLORS);
}

// ncurses returns to pair 0 after every update, so making pair 0 the
// screen's prevailing colours saves a colour change around nearly every
// echoed key, and lets blank areas be cleared with erase sequences.
void CursesGrid::ChooseRestingColors(const ScreenBuffer& screen) {
  if (restingChosen_) return;
  restingChosen_ = true;
  if (!colors_) return;
  int backgrounds[8] = {};
  for (const auto& row : screen.cells)
    for (const Cell& cell : row) ++backgrounds[(cell.attribute >> 4) & 7];
  const int background =
      static_cast<int>(std::max_element(backgrounds, backgrounds + 8) - backgrounds);
  int foregrounds[16] = {};
  for (const auto& row : screen.cells)
    for (const Cell& cell : row)
      if (!IsBlank(cell.character) && ((cell.attribute >> 4) & 7) == background)
        ++foregrounds[cell.attribute & 0x0F];
  int foreground = static_cast<int>(std::max_element(foregrounds, foregrounds + 16) - foregrounds);
  if (foregrounds[foreground] == 0) foreground = 7;
  const Rendition r =
      RenditionFor(static_cast<std::uint8_t>((background << 4) | foreground), colorCount_, false);
  resting_ = {r.foreground, r.background};
  assume_default_colors(resting_.foreground, resting_.background);
  pairs_.assign(1, resting_);
}

int CursesGrid::PairFor(int foreground, int background) {
  for (std::size_t i = 0; i < pairs_.size(); ++i)
    if (pairs_[i].foreground == foreground && pairs_[i].background == background)
      return static_cast<int>(i);
  if (static_cast<int>(pairs_.size()) >= COLOR_PAIRS) return 0;
  const auto pair = static_cast<int>(pairs_.size());
  init_extended_pair(pair, foreground, background);
  pairs_.push_back({foreground, background});
  return pair;
}

int CursesGrid::PairOf(const Rendition& r) {
  return colors_ ? PairFor(r.foreground, r.background) : 0;
}

Rendition CursesGrid::LookOf(const Cell& cell) const {
  const bool blank = IsBlank(cell.character);
  Rendition r = RenditionFor(cell.attribute, colors_ ? colorCount_ : 0, blank);
  // A blank's foreground is never seen: give it the resting one, so blanks
  // on the prevailing background are pair 0.
  if (colors_ && blank) r.foreground = resting_.foreground;
  return r;
}

void CursesGrid::DrawScreen(const ScreenBuffer& screen) {
  cchar_t blank;  // what a new ncurses screen holds
  if (fresh_) {
    const wchar_t space[2] = {L' ', L'\0'};
    SetCell(blank, space, A_NORMAL, 0);
  }
  cchar_t line[kScreenColumns];
  for (int row = 0; row < kScreenRows; ++row) {
    bool changed[kScreenColumns];
    bool previousMade = false;  // line[column - 1] holds the cell before
    for (int column = 0; column < kScreenColumns; ++column) {
      const Cell& cell = screen.At(column, row);
      changed[column] = !drawnKnown_ || !(drawn_.At(column, row) == cell);
      if (!changed[column]) {
        previousMade = false;
        continue;
      }
      // Runs of the same cell, blanks and frame lines mostly, are looked up
      // once.
      if (previousMade && screen.At(column - 1, row) == cell) {
        line[column] = line[column - 1];
      } else {
        const Rendition r = LookOf(cell);
        ToCchar(cell, r, PairOf(r), line[column]);
      }
      previousMade = true;
      if (fresh_) changed[column] = std::memcmp(&line[column], &blank, sizeof blank) != 0;
    }
    // The runs of cells that changed.
    for (int column = 0; column < kScreenColumns;) {
      if (!changed[column]) {
        ++column;
        continue;
      }
      int end = column + 1;
      while (end < kScreenColumns && changed[end]) ++end;
      mvwadd_wchnstr(stdscr, row, column, &line[column], end - column);
      column = end;
    }
  }
  drawn_ = screen;
  drawnKnown_ = true;
  fresh_ = false;
  // Beyond the 80 x 25 grid the terminal stays black, like a monitor's border.
  if (COLS > kScreenColumns || LINES > kScreenRows) {
    const Cell black{' ', 0x00};
    const Rendition r = LookOf(black);
    cchar_t border;
    ToCchar(black, r, PairOf(r), border);
    for (int row = 0; row < LINES; ++row)
      for (int column = row < kScreenRows ? kScreenColumns : 0; column < COLS; ++column)
        mvwadd_wch(stdscr, row, column, &border);
  }
  wmove(stdscr, std::clamp(screen.cursorRow, 0, kScreenRows - 1),
        std::clamp(screen.cursorColumn, 0, kScreenColumns - 1));
}

void CursesGrid::DrawCells(const PictureCells& cells) {
  Forget();
  for (int row = 0; row < kScreenRows; ++row)
    for (int column = 0; column < kScreenColumns; ++column) {
      const PictureCell& cell = cells[row][column];
      // Separate colours, not an attribute byte: a half block's lower half
      // may be a bright background.
      const Rendition r = RenditionForColors(cell.foreground, cell.background,
                                             colors_ ? colorCount_ : 0, cell.character == U' ');
      attr_t attributes = A_NORMAL;
      if (r.bold) attributes |= A_BOLD;
      if (r.reverse) attributes |= A_REVERSE;
      wchar_t text[2] = {static_cast<wchar_t>(cell.character), L'\0'};
      cchar_t out;
      SetCell(out, text, attributes, PairOf(r));
      mvwadd_wch(stdscr, row, column, &out);
    }
}

}  // namespace antcalc
