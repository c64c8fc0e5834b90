// A drawing in text cells of any size: lines as dots (braille, 2 x 4 a
// cell, or half blocks, 1 x 2, for fonts without braille), each cell in the
// colour of the most important line through it, and texts as characters in
// cells they keep for themselves, so that no dot and no other text comes
// into them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "terminal/picture_cells.h"

namespace antcalc {

using CellRows = std::vector<std::vector<PictureCell>>;

struct CellCanvas {
  int columns = 0, rows = 0;
  int dotsAcross = 2, dotsDown = 4;  // a cell's dots
  std::uint8_t ground = 15;          // PC colours, as PictureCell has them
  // By cell, row after row: its dots (braille bits, or 1 upper and 2 lower
  // half), the colour and rank of the line that owns it, its text character
  // (0: none) and that text's colour.
  std::vector<std::uint8_t> dots, colors, ranks, textColors;
  std::vector<char32_t> characters;
};

CellCanvas MakeCellCanvas(int columns, int rows, bool braille, std::uint8_t ground);

// How a line is drawn: `on` dots drawn, then `off` dots left out, over and
// over (off 0: solid).
struct DotPattern {
  int on = 1, off = 0;
};

// A dot at (x, y) in dots from the top left. The cell takes the colour of
// the highest-ranked line that put a dot in it, so a curve over a grid keeps
// its own colour.
void SetDot(CellCanvas& canvas, int x, int y, std::uint8_t color, int rank);
void DrawDotLine(CellCanvas& canvas, double x0, double y0, double x1, double y1, std::uint8_t color,
                 int rank, DotPattern pattern = {});

// Puts `text` (UTF-8, one character a cell) at `column`, `row` when its
// cells lie on the canvas and neither they nor the cell before and after
// hold a text, so that two texts never touch. False, and nothing placed,
// otherwise.
bool PlaceCellText(CellCanvas& canvas, int column, int row, const std::string& text,
                   std::uint8_t color);
// Cells a text of `text` takes.
int CellWidth(const std::string& text);

// The canvas as rows of cells: texts, braille or half-block dots, blanks on
// the ground.
CellRows CanvasCells(const CellCanvas& canvas);

}  // namespace antcalc
