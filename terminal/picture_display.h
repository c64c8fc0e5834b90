// Showing a diagram on the real terminal: as an image where the terminal can
// show pixels (kitty graphics, iTerm2 inline images, sixel), else drawn in
// the text cells. What the terminal can do is asked once, at the first
// diagram, so that start-up never waits for a terminal that does not answer.
#pragma once

#include "graphics/picture.h"
#include "terminal/curses_grid.h"
#include "terminal/key_reader.h"
#include "terminal/terminal_graphics.h"

namespace antcalc {

class PictureDisplay {
 public:
  // Asks the terminal what it can show, once; keys typed meanwhile go to
  // `keys`.
  void Probe(KeyReader& keys);
  bool Probed() const { return probed_; }

  // The adapter graphics detection reports: VGA where the terminal shows
  // pixels, CGA where pictures are drawn in the text cells.
  int Adapter() const;

  // Shows the picture over the whole grid and hides the cursor.
  void Show(const Picture& picture, CursesGrid& grid);
  // Takes an image off the terminal; the picture may be shown again.
  void HideImage();
  bool ImageShown() const { return imageShown_; }

 private:
  void SendImage(const Picture& picture);
  int ImageRows() const;

  bool probed_ = false;
  TerminalGraphics graphics_;
  PictureProtocol protocol_ = PictureProtocol::Cells;
  bool imageShown_ = false;  // an image is on the terminal's screen
};

}  // namespace antcalc
