#include "terminal/cell_canvas.h"

#include <algorithm>
#include <cmath>

#include "text/utf8.h"

namespace antcalc {

namespace {

// Braille dot bits by (row 0-3, column 0-1) within the character.
constexpr std::uint8_t kBrailleBit[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

std::u32string CodePoints(const std::string& utf8) {
  std::u32string codes;
  std::string_view rest(utf8);
  while (!rest.empty()) {
    const Utf8Char c = ReadUtf8Char(rest);
    const bool complete = c.status == Utf8Status::Complete;
    codes += complete ? c.code : U'?';
    rest.remove_prefix(complete ? c.length : 1);
  }
  return codes;
}

}  // namespace

CellCanvas MakeCellCanvas(int columns, int rows, bool braille, std::uint8_t ground) {
  CellCanvas canvas;
  canvas.columns = std::max(columns, 0);
  canvas.rows = std::max(rows, 0);
  canvas.dotsAcross = braille ? 2 : 1;
  canvas.dotsDown = braille ? 4 : 2;
  canvas.ground = ground;
  const std::size_t cells = static_cast<std::size_t>(canvas.columns) * canvas.rows;
  canvas.dots.assign(cells, 0);
  canvas.colors.assign(cells, ground);
  canvas.ranks.assign(cells, 0);
  canvas.textColors.assign(cells, ground);
  canvas.characters.assign(cells, 0);
  return canvas;
}

void SetDot(CellCanvas& canvas, int x, int y, std::uint8_t color, int rank) {
  if (x < 0 || y < 0) return;
  const int column = x / canvas.dotsAcross, row = y / canvas.dotsDown;
  if (column >= canvas.columns || row >= canvas.rows) return;
  const std::size_t at = static_cast<std::size_t>(row) * canvas.columns + column;
  const int dx = x % canvas.dotsAcross, dy = y % canvas.dotsDown;
  canvas.dots[at] |= canvas.dotsAcross == 2 ? kBrailleBit[dy][dx] : (dy == 0 ? 1 : 2);
  if (rank >= canvas.ranks[at]) {
    canvas.ranks[at] = static_cast<std::uint8_t>(rank);
    canvas.colors[at] = color;
  }
}

void DrawDotLine(CellCanvas& canvas, double x0, double y0, double x1, double y1, std::uint8_t color,
                 int rank, DotPattern pattern) {
  const int steps =
      std::max(1, static_cast<int>(std::ceil(std::max(std::abs(x1 - x0), std::abs(y1 - y0)))));
  const int period = std::max(1, pattern.on + pattern.off);
  for (int step = 0; step <= steps; ++step) {
    if (step % period >= pattern.on) continue;
    const double t = static_cast<double>(step) / steps;
    SetDot(canvas, static_cast<int>(std::lround(x0 + (x1 - x0) * t)),
           static_cast<int>(std::lround(y0 + (y1 - y0) * t)), color, rank);
  }
}

int CellWidth(const std::string& text) {
  return static_cast<int>(CodePoints(text).size());
}

bool PlaceCellText(CellCanvas& canvas, int column, int row, const std::string& text,
                   std::uint8_t color) {
  const std::u32string codes = CodePoints(text);
  const int width = static_cast<int>(codes.size());
  if (width == 0 || row < 0 || row >= canvas.rows || column < 0 || column + width > canvas.columns)
    return false;
  const std::size_t start = static_cast<std::size_t>(row) * canvas.columns;
  for (int c = std::max(column - 1, 0); c < std::min(column + width + 1, canvas.columns); ++c)
    if (canvas.characters[start + c] != 0) return false;
  for (int i = 0; i < width; ++i) {
    canvas.characters[start + column + i] = codes[static_cast<std::size_t>(i)];
    canvas.textColors[start + column + i] = color;
  }
  return true;
}

CellRows CanvasCells(const CellCanvas& canvas) {
  CellRows rows(static_cast<std::size_t>(canvas.rows),
                std::vector<PictureCell>(static_cast<std::size_t>(canvas.columns),
                                         PictureCell{U' ', 7, canvas.ground}));
  for (int row = 0; row < canvas.rows; ++row)
    for (int column = 0; column < canvas.columns; ++column) {
      const std::size_t at = static_cast<std::size_t>(row) * canvas.columns + column;
      PictureCell& cell = rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
      if (canvas.characters[at] != 0) {
        cell = {canvas.characters[at], canvas.textColors[at], canvas.ground};
      } else if (canvas.dots[at] != 0) {
        const char32_t shape = canvas.dotsAcross == 2 ? U'\u2800' + canvas.dots[at]
                               : canvas.dots[at] == 3 ? U'█'
                               : canvas.dots[at] == 1 ? U'▀'
                                                      : U'▄';
        cell = {shape, canvas.colors[at], canvas.ground};
      }
    }
  return rows;
}

}  // namespace antcalc
