#include "terminal/picture_display.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/monotonic_clock.h"
#include "graphics/picture_scaling.h"
#include "graphics/png_image.h"
#include "system/write_all.h"
#include "terminal/ncurses_wide.h"
#include "terminal/picture_cells.h"
#include "terminal/picture_encoding.h"
#include "terminal/terminal_colors.h"
#include "terminal/terminal_kind.h"

namespace antcalc {

namespace {

constexpr int kKittyImageId = 4372;
// iTerm2 images cover 24 rows: one reaching the last row would move the
// cursor below it and scroll the screen. A kitty image leaves the cursor
// where it is (C=1); a sixel image is placed so that nothing scrolls.
constexpr int kIterm2ImageRows = 24;
// Sixel display mode: set, the image goes to the top-left corner and the
// screen does not scroll (xterm since patch 369, mlterm); reset is the
// terminals' usual state.
constexpr std::string_view kSixelDisplayModeOn = "\x1b[?80h";
constexpr std::string_view kSixelDisplayModeOff = "\x1b[?80l";
// DECTCEM: the text cursor hidden and shown.
constexpr std::string_view kCursorOff = "\x1b[?25l";
constexpr std::string_view kCursorOn = "\x1b[?25h";

// A write that fails leaves the rest unsent: the terminal is gone, and the
// key wait will notice.
void WriteToTerminal(std::string_view bytes) {
  std::fflush(stdout);
  WriteAll(STDOUT_FILENO, bytes);
}

}  // namespace

void PictureDisplay::Send(std::string_view queries) {
  WriteToTerminal(queries);
  SentinelSent(probe_, MonotonicMs());
}

// Takes the terminal's replies until `done()` holds or the wait the link
// needs is over. What is left may be typed keys or the start of a reply
// that comes later; the key decoder tells them apart.
template <typename Done>
void PictureDisplay::Await(KeyReader& keys, Done done) {
  std::string replies;
  std::string typed;
  const long deadline = MonotonicMs() + ProbeWaitMs(probe_);
  while (!done()) {
    const long left = deadline - MonotonicMs();
    if (left <= 0) break;
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(left)) <= 0) continue;
    char bytes[512];
    const ssize_t n = read(STDIN_FILENO, bytes, sizeof bytes);
    if (n <= 0) break;
    replies.append(bytes, static_cast<std::size_t>(n));
    TakeProbeReplies(probe_, replies, MonotonicMs(), typed);
  }
  typed += replies;
  keys.TakeBytes(typed);
}

// The kitty query goes out once the first answer is there, and only where
// no multiplexer would keep its trace (tmux shows an unknown string as the
// pane title).
bool PictureDisplay::AskKittyIfDue() {
  if (probe_.kittyQueryAt > 0 || !ProbeAnswered(probe_) || InsideTmux(probe_.graphics))
    return false;
  Send(KittyGraphicsQuery());
  probe_.kittyQueryAt = probe_.sentinelsSent;
  return true;
}

void PictureDisplay::TakeLateReplies(KeyReader& keys) {
  std::string replies = keys.TakeReplies();
  if (!replies.empty()) {
    std::string ignored;
    TakeProbeReplies(probe_, replies, MonotonicMs(), ignored);
  }
  AskKittyIfDue();
}

void PictureDisplay::Probe(KeyReader& keys) {
  const bool answeredBefore = ProbeAnswered(probe_);
  TakeLateReplies(keys);
  // Asked again while no answer came: the link may be slow, or the first
  // answer lost.
  if (!ProbeAnswered(probe_)) {
    Send(GraphicsQueries());
    Await(keys, [this] { return ProbeAnswered(probe_); });
    AskKittyIfDue();
  }
  if (KittyQueryPending(probe_)) Await(keys, [this] { return !KittyQueryPending(probe_); });
  const bool answered = ProbeAnswered(probe_);
  measuredFresh_ = answered && !answeredBefore;
  protocol_ = answered ? ChooseProtocol(probe_.graphics) : PictureProtocol::Cells;
}

// Pixels: VGA. Cells: EGA in colour (blue ground, yellow lines, like VGA),
// whose 640 x 350 pixels fall on the 80 x 25 cells 8 x 14 each, so every
// text row of the diagram is a row of cells; CGA, black and white, on a
// monochrome terminal, whose 640 x 200 pixels are 8 x 8 a cell.
int PictureDisplay::Adapter(int colorCount) const {
  if (protocol_ != PictureProtocol::Cells) return kVgaAdapter;
  return colorCount >= 8 ? kEgaAdapter : kCgaAdapter;
}

// The cell size and the sixel limit now: the font may have changed since
// the last diagram, and xterm's sixel limit is its window. The cell size is
// the window size in pixels over the cells where the system knows it, else
// the terminal's own answer. Asked again at every image but the one whose
// first answer just came, unless the system's size is all that is needed
// (no sixel); where the answer comes too late, what is known so far holds
// and the late one counts from the next diagram on.
CellPixels PictureDisplay::MeasureCell(KeyReader& keys) {
  // A font of a few pixels is taken as it is: its picture goes in the cells.
  const auto known = [](CellPixels cell) { return PlausibleCell(cell) || TinyCell(cell); };
  CellPixels fromSystem;
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0)
    fromSystem = {size.ws_xpixel / size.ws_col, size.ws_ypixel / size.ws_row};
  const bool sixel = protocol_ == PictureProtocol::Sixel;
  if (ProbeAnswered(probe_) && !measuredFresh_ && (sixel || !known(fromSystem))) {
    Send(PixelSizeQueries(sixel));
    const int sentinel = probe_.sentinelsSent;
    Await(keys, [this, sentinel] { return probe_.graphics.attributeReplies >= sentinel; });
  }
  measuredFresh_ = false;
  if (known(fromSystem)) return fromSystem;
  const CellPixels told{probe_.graphics.cellWidth, probe_.graphics.cellHeight};
  if (known(told)) return told;
  if (COLS > 0 && LINES > 0) {
    const CellPixels fromWindow{probe_.graphics.windowWidth / COLS,
                                probe_.graphics.windowHeight / LINES};
    if (known(fromWindow)) return fromWindow;
  }
  return kUsualCell;
}

void PictureDisplay::Show(const Picture& picture, CursesGrid& grid, KeyReader& keys) {
  if (protocol_ != PictureProtocol::Cells) {
    // A blank area in the picture's background under the image (on a
    // terminal without colours its own ground, as the picture's is: no
    // reverse video where the image leaves part of the last row); the
    // cursor hidden so it does not blink over it.
    const bool colors = grid.ColorCount() >= 8;
    Cell blank{' ', static_cast<std::uint8_t>(colors ? (picture.frame.Background & 7) << 4 : 0x07)};
    ScreenBuffer background;
    for (auto& row : background.cells) row.fill(blank);
    grid.DrawScreen(background);
    curs_set(0);
    wrefresh(stdscr);
    if (SendImage(picture, grid.ColorCount(), keys)) return;
  }
  ShowInCells(picture, grid);
}

void PictureDisplay::ShowInCells(const Picture& picture, CursesGrid& grid) {
  const int colors = grid.ColorCount();
  grid.DrawCells(IsLinuxConsole() ? DrawPictureInHalfBlocks(picture, colors)
                                  : DrawPictureInCells(picture, colors));
  curs_set(0);
  wrefresh(stdscr);
}

// A terminal without colours shows its text screens in its own text and
// ground colours, and so the picture: its ground in the terminal's, every
// line and text in the terminal's text colour (a PC's monochrome monitor's
// white on black where the terminal does not tell them).
Rgb PictureDisplay::MonochromeColor(bool ground) const {
  if (ground) return probe_.graphics.background.value_or(kPcPalette[0]);
  return probe_.graphics.foreground.value_or(kPcPalette[15]);
}

// False where the picture cannot be shown legibly at the terminal's size.
bool PictureDisplay::SendImage(const Picture& picture, int colorCount, KeyReader& keys) {
  const CellPixels cell = MeasureCell(keys);
  if (TinyCell(cell)) return false;
  const int columns = kScreenColumns;
  const int rows = kScreenRows;
  ImagePlacement placement;
  switch (protocol_) {
    case PictureProtocol::Kitty:
      placement.size = FitImage(columns, rows, cell, 0, 0);
      break;
    case PictureProtocol::Iterm2:
      placement.size = FitImage(columns, kIterm2ImageRows, cell, 0, 0);
      break;
    case PictureProtocol::Sixel:
      placement = PlaceSixelImage(
          columns, rows, cell, probe_.graphics.sixelWidth, probe_.graphics.sixelHeight,
          probe_.graphics.version.starts_with("XTerm(") ? SixelLastRow::OneBand
                                                        : SixelLastRow::WithDisplayMode);
      break;
    case PictureProtocol::Cells:
      return false;
  }
  // Made a row at a time as it is encoded: a large picture is never held
  // at a byte a pixel.
  std::optional<PixelRows> image =
      ScalePictureRows(picture, placement.size.width, placement.size.height);
  if (!image) return false;
  // The colours the text screen shows, so the picture matches it.
  for (int i = 0; i < 16; ++i)
    image->Palette[i] = colorCount >= 8 ? ShownColor(i, colorCount, probe_.graphics.ansiColors)
                                        : MonochromeColor(i == picture.frame.Background);
  std::string encoded;
  switch (protocol_) {
    case PictureProtocol::Kitty:
    case PictureProtocol::Iterm2: {
      const std::string png = EncodePalettePng(*image);
      if (png.empty()) return false;
      encoded = protocol_ == PictureProtocol::Kitty
                    ? KittyShowImage(png, columns, rows, kKittyImageId)
                    : Iterm2ShowImage(png, columns, kIterm2ImageRows);
      break;
    }
    case PictureProtocol::Sixel:
      encoded = EncodeSixel(*image);
      if (!encoded.empty() && placement.displayMode)
        encoded = std::string(kSixelDisplayModeOn) + encoded + std::string(kSixelDisplayModeOff);
      break;
    case PictureProtocol::Cells:
      return false;
  }
  if (encoded.empty()) return false;
  // The image's top-left corner at its cell; the blank cells around it are
  // in the picture's background.
  WriteToTerminal("\x1b[" + std::to_string(placement.row + 1) + ";" +
                  std::to_string(placement.column + 1) + "H" + encoded);
  imageShown_ = true;
  HideCursorOverImage();
  return true;
}

// The cursor hidden once more after the image: mlterm shows it again as
// sixel display mode ends, a hollow box over the top-left cell. A terminal
// that shows images hides it on DECTCEM where its description names no
// way to (TERM=vt100 in xterm); it is then shown again by hand.
void PictureDisplay::HideCursorOverImage() {
  const char* civis = tigetstr("civis");
  const bool described = civis != nullptr && civis != reinterpret_cast<char*>(-1) && *civis != 0;
  cursorHiddenByHand_ = !described;
  WriteToTerminal(described ? std::string_view(civis) : kCursorOff);
}

void PictureDisplay::HideImage() {
  if (!imageShown_) return;
  imageShown_ = false;
  if (cursorHiddenByHand_) WriteToTerminal(kCursorOn);
  cursorHiddenByHand_ = false;
  if (protocol_ == PictureProtocol::Kitty) WriteToTerminal(KittyDeleteImage(kKittyImageId));
  // Sixel and iTerm2 images go with a full clear: draw everything anew.
  clearok(curscr, TRUE);
}

}  // namespace antcalc
