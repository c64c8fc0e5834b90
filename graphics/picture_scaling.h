// A picture at the pixel size a terminal shows it: the lines, arcs and
// pixels scaled, keeping one-pixel features, and every text drawn again
// whole at its scaled place from the bitmap font that fits there, so that no
// figure can read as another.
#pragma once

#include <optional>
#include <vector>

#include "graphics/bitmap_font.h"
#include "graphics/picture.h"
#include "graphics/pixel_rows.h"

namespace antcalc {

// A font for a text: one of BitmapFonts(), each of its pixels drawn as an
// Enlarge x Enlarge square.
struct TextFont {
  const BitmapFont* Font = nullptr;
  int Enlarge = 1;
  int Width() const { return Font->Width * Enlarge; }
  int Height() const { return Font->Height * Enlarge; }
  bool Pixel(std::uint8_t code, int x, int y) const {
    return Font->Pixel(code, x / Enlarge, y / Enlarge);
  }
};

// A rectangle of pixels, [Left, Right) x [Top, Bottom).
struct PixelBox {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool Overlaps(const PixelBox& other) const {
    return Left < other.Right && other.Left < Right && Top < other.Bottom && other.Top < Bottom;
  }
};

// Where a text goes on the scaled picture: the left edge of each character's
// cell and the top of the cells. Its words (runs of characters with ink)
// take the boxes from the first cell's left to the last cell's right over
// the rows that hold ink; a box is cleared to the background before its
// glyphs are drawn, so nothing else shows inside it.
struct PlacedText {
  const DeviceText* Text = nullptr;
  TextFont Font;
  std::vector<int> Lefts;
  int Top = 0;
  std::vector<PixelBox> Words;
};

// Chooses a font and a place for every text of the picture scaled to
// width x height, the tallest font whose glyphs fit between the text's
// neighbours: no wider than the scaled character cell, and with their ink
// clear of the lines, of the other texts and of the picture's edges.
// Nothing when some text has no font narrow enough: the picture is then too
// small to show its texts legibly.
std::optional<std::vector<PlacedText>> PlaceTexts(const Picture& picture,
                                                  const FrameBuffer& scaledLines, int width,
                                                  int height);

// The picture as a terminal of width x height pixels shows it, or nothing
// where its texts would not be legible (see PlaceTexts).
std::optional<FrameBuffer> ScalePicture(const Picture& picture, int width, int height);

// The same made a row at a time, as an encoder takes it: a large picture
// is never held at a byte a pixel. The rows read `picture`, which must outlive them.
std::optional<PixelRows> ScalePictureRows(const Picture& picture, int width, int height);

}  // namespace antcalc
