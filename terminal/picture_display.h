// Showing a diagram on the real terminal: as an image where the terminal can
// show pixels (kitty graphics, iTerm2 inline images, sixel), else drawn in
// the text cells. What the terminal can do is asked at the first diagram, so
// that start-up never waits for a terminal that does not answer, and again
// at each later one while no answer came. Over a slow link the answer comes
// after the wait: it is taken when it arrives and counts from the next
// diagram on, whose wait is as long as the answer took (at most 2 s). The
// terminal's cell size and sixel limit are measured again at every diagram,
// so a font changed in between is followed.
#pragma once

#include <string_view>

#include "graphics/picture.h"
#include "terminal/curses_grid.h"
#include "terminal/key_reader.h"
#include "terminal/picture_placement.h"
#include "terminal/terminal_graphics.h"

namespace antcalc {

class PictureDisplay {
 public:
  // At the start of each diagram: takes the replies that came late, and
  // asks the terminal what it can show where no answer has come yet; keys
  // typed meanwhile go to `keys`. The way this diagram is shown is fixed
  // here.
  void Probe(KeyReader& keys);
  bool Probed() const { return probe_.sentinelsSent > 0; }
  // Between diagrams, after each wait for a key: takes the replies that
  // came late (and sends the kitty query once the first answer is there),
  // so that the next diagram knows them and the time they took.
  void TakeLateReplies(KeyReader& keys);

  // The adapter graphics detection reports: VGA where the terminal shows
  // pixels; where pictures are drawn in the text cells, EGA on a terminal
  // with `colorCount` 8 or more (see CursesGrid::ColorCount), else CGA.
  int Adapter(int colorCount) const;

  // Shows the picture over the whole grid and hides the cursor; `keys` takes
  // what is typed while the terminal is asked for its size.
  void Show(const Picture& picture, CursesGrid& grid, KeyReader& keys);
  // Takes an image off the terminal; the picture may be shown again.
  void HideImage();
  bool ImageShown() const { return imageShown_; }

 private:
  void Send(std::string_view queries);
  template <typename Done>
  void Await(KeyReader& keys, Done done);
  bool AskKittyIfDue();
  CellPixels MeasureCell(KeyReader& keys);
  void ShowInCells(const Picture& picture, CursesGrid& grid);
  bool SendImage(const Picture& picture, int colorCount, KeyReader& keys);
  void HideCursorOverImage();
  Rgb MonochromeColor(bool ground) const;

  TerminalProbe probe_;
  bool measuredFresh_ = false;  // the first answer came at this diagram's asking
  PictureProtocol protocol_ = PictureProtocol::Cells;
  bool imageShown_ = false;          // an image is on the terminal's screen
  bool cursorHiddenByHand_ = false;  // DECTCEM sent, the description has no civis
};

}  // namespace antcalc
