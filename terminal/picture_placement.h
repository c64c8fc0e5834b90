// Where a picture goes on the terminal: its size in pixels on the 80 x 25
// cells, fitted to the terminal's limit on image sizes, and the cell its
// top-left corner stands on, so that a smaller picture sits in the middle.
#pragma once

namespace antcalc {

// The pixels of one character cell.
struct CellPixels {
  int width = 0, height = 0;
};

// Whether a cell size is one a real terminal has: replies outside it are
// nonsense.
bool PlausibleCell(CellPixels cell);
// A real cell too small for a legible picture (a font of a few pixels):
// below the plausible sizes, but not empty, and within them on the other
// side.
bool TinyCell(CellPixels cell);
// A size when nothing is known: a common one.
inline constexpr CellPixels kUsualCell{10, 20};

// The size of an image that shows a picture: the area of `columns` x `rows`
// cells, shrunk to fit the largest sixel image the terminal takes (when
// given, for sixel) and a bound on the pixel count, keeping the aspect.
struct ImageSize {
  int width = 0, height = 0;
};
ImageSize FitImage(int columns, int rows, CellPixels cell, int maxWidth, int maxHeight);

// How a terminal treats a sixel image that reaches its last row. xterm
// draws sixel bands only while they begin above the last row (a later band
// scrolls the screen, or is cut off in sixel display mode), so its images
// reach one band into that row. Others draw the whole row in sixel display
// mode (DECSDM), which also keeps the screen from scrolling.
enum class SixelLastRow { OneBand, WithDisplayMode };

struct ImagePlacement {
  ImageSize size;
  int column = 0, row = 0;   // the top-left cell, counted from 0
  bool displayMode = false;  // DECSDM set while it is drawn: it fills the last row
};

// A sixel image over `columns` x `rows` cells: as large as the terminal
// lets it be, centred where it is smaller, never scrolling the screen.
ImagePlacement PlaceSixelImage(int columns, int rows, CellPixels cell, int maxWidth, int maxHeight,
                               SixelLastRow lastRow);

}  // namespace antcalc
