// The cells on the ncurses screen in the PC colours: the 80 x 25 grid with a
// black border beyond it, or a picture drawn in cells. ncurses sends only
// what changed at the next refresh.
#pragma once

#include <vector>

#include "console/screen_buffer.h"
#include "terminal/picture_cells.h"
#include "terminal/terminal_colors.h"

namespace antcalc {

class CursesGrid {
 public:
  // Starts the terminal's colours, once the terminal is taken.
  void StartColors();
  bool HasColors() const { return colors_; }
  // The number of colours the cells are drawn with (see RenditionFor); 0
  // without colours.
  int ColorCount() const { return colors_ ? colorCount_ : 0; }

  // At the first screen: its prevailing colours become the ones ncurses
  // rests in, which it returns to after every update.
  void ChooseRestingColors(const ScreenBuffer& screen);

  // The screen's cells, the border, and the cursor at its place. Only the
  // cells that differ from what the grid last drew go to ncurses.
  void DrawScreen(const ScreenBuffer& screen);
  void DrawCells(const PictureCells& cells);
  // Something else drew on the ncurses screen (a notice, a resize): the
  // next DrawScreen draws every cell.
  void Forget() { drawnKnown_ = fresh_ = false; }

 private:
  struct ColorPair {
    int foreground, background;
  };

  int PairFor(int foreground, int background);
  int PairOf(const Rendition& r);
  Rendition LookOf(const Cell& cell) const;

  bool colors_ = false;
  bool restingChosen_ = false;
  int colorCount_ = 0;
  std::vector<ColorPair> pairs_;  // index = ncurses pair number
  ColorPair resting_{7, 0};       // pair 0: the colours ncurses returns to
  // The grid's cells as last drawn (the same cell always looks the same once
  // the resting colours are chosen); before the first drawing, ncurses
  // holds blanks in pair 0.
  ScreenBuffer drawn_;
  bool drawnKnown_ = false;
  bool fresh_ = true;
};

}  // namespace antcalc
