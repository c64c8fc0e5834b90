#include "terminal/picture_cells.h"

#include <algorithm>
#include <vector>

#include "text/cp437.h"

namespace antcalc {

namespace {

// A braille character has 2 x 4 dots: the screen is a grid of dots.
constexpr int kDotsAcross = 2, kDotsDown = 4;
constexpr int kDotColumns = kScreenColumns * kDotsAcross;
constexpr int kDotRows = kScreenRows * kDotsDown;

// Braille dot bits by (column 0-1, row 0-3) within the character.
constexpr std::uint8_t kDotBit[kDotsDown][kDotsAcross] = {
    {0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

struct DotBlock {
  std::uint8_t dots = 0;
  std::uint8_t color = 0;
};

// The pixels that belong to texts: they are shown as characters, not dots.
std::vector<bool> TextMask(const Picture& picture) {
  const FrameBuffer& image = picture.frame;
  std::vector<bool> mask(static_cast<std::size_t>(image.Width) * image.Height, false);
  for (const DeviceText& text : picture.texts) {
    int glyph = 8 * text.Size;
    int right = text.X + static_cast<int>(text.Characters.size()) * glyph;
    for (int y = std::max(text.Y, 0); y < std::min(text.Y + glyph, image.Height); ++y)
      for (int x = std::max(text.X, 0); x < std::min(right, image.Width); ++x)
        mask[static_cast<std::size_t>(y) * image.Width + x] = true;
  }
  return mask;
}

DotBlock DotsOfCell(const Picture& picture, const std::vector<bool>& textMask, int column,
                    int row) {
  const FrameBuffer& image = picture.frame;
  DotBlock block;
  for (int dy = 0; dy < kDotsDown; ++dy) {
    int y0 = (row * kDotsDown + dy) * image.Height / kDotRows;
    int y1 = (row * kDotsDown + dy + 1) * image.Height / kDotRows;
    for (int dx = 0; dx < kDotsAcross; ++dx) {
      int x0 = (column * kDotsAcross + dx) * image.Width / kDotColumns;
      int x1 = (column * kDotsAcross + dx + 1) * image.Width / kDotColumns;
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
          std::size_t at = static_cast<std::size_t>(y) * image.Width + x;
          std::uint8_t pixel = image.Pixels[at];
          if (pixel != picture.frame.Background && !textMask[at]) {
            block.dots |= kDotBit[dy][dx];
            block.color = pixel;
          }
        }
    }
  }
  return block;
}

void PlaceText(const Picture& picture, const DeviceText& text, PictureCells& cells) {
  const FrameBuffer& image = picture.frame;
  if (image.Width <= 0 || image.Height <= 0) return;
  // The row of the text's top half-cell, so that a size-2 text along the
  // bottom edge stays on the screen; a size-2 text keeps its letters two
  // cells apart.
  int glyph = 8 * text.Size;
  int row = (text.Y + 4) * kScreenRows / image.Height;
  for (std::size_t i = 0; i < text.Characters.size(); ++i) {
    int x = text.X + static_cast<int>(i) * glyph;
    int column = (x + 4) * kScreenColumns / image.Width;
    if (column < 0 || column >= kScreenColumns || row < 0 || row >= kScreenRows) continue;
    PictureCell& cell = cells[row][column];
    cell.character = Cp437ToUnicode(static_cast<std::uint8_t>(text.Characters[i]));
    cell.foreground = text.Color;
    if (text.Size == 2 && column + 1 < kScreenColumns) {
      cells[row][column + 1].character = U' ';
      cells[row][column + 1].foreground = text.Color;
    }
  }
}

// The colour of the block of pixels [x0, x1) x [y0, y1) that is not
// background nor text, or the background when it has none.
std::uint8_t BlockColor(const Picture& picture, const std::vector<bool>& textMask, int x0, int x1,
                        int y0, int y1) {
  const FrameBuffer& image = picture.frame;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const std::size_t at = static_cast<std::size_t>(y) * image.Width + x;
      if (image.Pixels[at] != image.Background && !textMask[at]) return image.Pixels[at];
    }
  return image.Background;
}

}  // namespace

PictureCells DrawPictureInHalfBlocks(const Picture& picture) {
  PictureCells cells;
  const FrameBuffer& image = picture.frame;
  const std::vector<bool> textMask = TextMask(picture);
  const int halves = kScreenRows * 2;
  for (int row = 0; row < kScreenRows; ++row)
    for (int column = 0; column < kScreenColumns; ++column) {
      const int x0 = column * image.Width / kScreenColumns;
      const int x1 = (column + 1) * image.Width / kScreenColumns;
      const int top = (row * 2) * image.Height / halves;
      const int middle = (row * 2 + 1) * image.Height / halves;
      const int bottom = (row * 2 + 2) * image.Height / halves;
      const std::uint8_t upper = BlockColor(picture, textMask, x0, x1, top, middle);
      const std::uint8_t lower = BlockColor(picture, textMask, x0, x1, middle, bottom);
      PictureCell& cell = cells[row][column];
      cell.background = image.Background;
      if (upper != image.Background && lower != image.Background && upper == lower) {
        cell.character = U'█';
        cell.foreground = upper;
      } else if (upper != image.Background) {
        cell.character = U'▀';
        cell.foreground = upper;
        cell.background = lower;
      } else if (lower != image.Background) {
        cell.character = U'▄';
        cell.foreground = lower;
      }
    }
  for (const DeviceText& text : picture.texts) PlaceText(picture, text, cells);
  return cells;
}

PictureCells DrawPictureInCells(const Picture& picture) {
  PictureCells cells;
  std::vector<bool> textMask = TextMask(picture);
  for (int row = 0; row < kScreenRows; ++row)
    for (int column = 0; column < kScreenColumns; ++column) {
      PictureCell& cell = cells[row][column];
      cell.background = picture.frame.Background;
      DotBlock block = DotsOfCell(picture, textMask, column, row);
      if (block.dots != 0) {
        cell.character = U'\u2800' + block.dots;
        cell.foreground = block.color;
      }
    }
  // Texts last, so they stand over the dots of their own glyphs.
  for (const DeviceText& text : picture.texts) PlaceText(picture, text, cells);
  return cells;
}

}  // namespace antcalc
