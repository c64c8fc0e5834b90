#include "platform/picture_cells.h"

#include <algorithm>
#include <vector>

#include "platform/cp437.h"

namespace antcalc {

namespace {

// Braille dot bits by (column 0-1, row 0-3) within the character.
constexpr std::uint8_t kDotBit[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

struct DotBlock {
  std::uint8_t dots = 0;
  std::uint8_t color = 0;
};

// The pixels that belong to texts: they are shown as characters, not dots.
std::vector<bool> TextMask(const Picture& picture) {
  const IndexedImage& image = picture.image;
  std::vector<bool> mask(static_cast<std::size_t>(image.width) * image.height, false);
  for (const PictureText& text : picture.texts) {
    int glyph = 8 * text.size;
    int right = text.x + static_cast<int>(text.characters.size()) * glyph;
    for (int y = std::max(text.y, 0); y < std::min(text.y + glyph, image.height); ++y)
      for (int x = std::max(text.x, 0); x < std::min(right, image.width); ++x)
        mask[static_cast<std::size_t>(y) * image.width + x] = true;
  }
  return mask;
}

DotBlock DotsOfCell(const Picture& picture, const std::vector<bool>& textMask, int column,
                    int row) {
  const IndexedImage& image = picture.image;
  DotBlock block;
  for (int dy = 0; dy < 4; ++dy) {
    int y0 = (row * 4 + dy) * image.height / 100;
    int y1 = (row * 4 + dy + 1) * image.height / 100;
    for (int dx = 0; dx < 2; ++dx) {
      int x0 = (column * 2 + dx) * image.width / 160;
      int x1 = (column * 2 + dx + 1) * image.width / 160;
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
          std::size_t at = static_cast<std::size_t>(y) * image.width + x;
          std::uint8_t pixel = image.pixels[at];
          if (pixel != picture.background && !textMask[at]) {
            block.dots |= kDotBit[dy][dx];
            block.color = pixel;
          }
        }
    }
  }
  return block;
}

void PlaceText(const Picture& picture, const PictureText& text, PictureCells& cells) {
  const IndexedImage& image = picture.image;
  if (image.width <= 0 || image.height <= 0) return;
  // Cell of the text's top-left pixel; a size-2 text stands on the row of
  // its middle and keeps its letters two cells apart.
  int glyph = 8 * text.size;
  int row = (text.y + glyph / 2) * 25 / image.height;
  if (text.size == 1) row = (text.y + 4) * 25 / image.height;
  for (std::size_t i = 0; i < text.characters.size(); ++i) {
    int x = text.x + static_cast<int>(i) * glyph;
    int column = (x + 4) * 80 / image.width;
    if (column < 0 || column >= 80 || row < 0 || row >= 25) continue;
    PictureCell& cell = cells[row][column];
    cell.character = Cp437ToUnicode(static_cast<std::uint8_t>(text.characters[i]));
    cell.foreground = text.color;
    if (text.size == 2 && column + 1 < 80) {
      cells[row][column + 1].character = U' ';
      cells[row][column + 1].foreground = text.color;
    }
  }
}

}  // namespace

PictureCells DrawPictureInCells(const Picture& picture) {
  PictureCells cells;
  std::vector<bool> textMask = TextMask(picture);
  for (int row = 0; row < 25; ++row)
    for (int column = 0; column < 80; ++column) {
      PictureCell& cell = cells[row][column];
      cell.background = picture.background;
      DotBlock block = DotsOfCell(picture, textMask, column, row);
      if (block.dots != 0) {
        cell.character = U'\u2800' + block.dots;
        cell.foreground = block.color;
      }
    }
  // Texts last, so they stand over the dots of their own glyphs.
  for (const PictureText& text : picture.texts) PlaceText(picture, text, cells);
  return cells;
}

}  // namespace antcalc
