#include "terminal/picture_display.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "terminal/ncurses_wide.h"
#include "terminal/picture_cells.h"
#include "terminal/picture_encoding.h"
#include "terminal/png_image.h"

namespace antcalc {

namespace {

// How long a terminal may take to answer; one that never answers costs this
// once, at its first diagram.
constexpr int kProbeTimeoutMs = 400;
constexpr int kKittyImageId = 4372;
// Sixel and iTerm2 images cover 24 rows: one reaching the last row would
// move the cursor below it and scroll the screen. A kitty image leaves the
// cursor where it is (C=1), so it takes all 25.
constexpr int kImageRows = 24;
constexpr int kKittyImageRows = 25;

long NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000 + now.tv_nsec / 1000000;
}

void WriteAll(std::string_view bytes) {
  std::fflush(stdout);
  while (!bytes.empty()) {
    const ssize_t n = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the terminal is gone; the key wait will notice
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace

void PictureDisplay::Probe(KeyReader& keys) {
  probed_ = true;
  WriteAll(GraphicsQueries());
  std::string replies;
  std::string typed;
  const long deadline = NowMs() + kProbeTimeoutMs;
  while (!graphics_.answered) {
    const long left = deadline - NowMs();
    if (left <= 0) break;
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(left)) <= 0) continue;
    char bytes[512];
    const ssize_t n = read(STDIN_FILENO, bytes, sizeof bytes);
    if (n <= 0) break;
    replies.append(bytes, static_cast<std::size_t>(n));
    ParseGraphicsReplies(replies, graphics_, typed);
  }
  typed += replies;  // an unfinished reply after the deadline was typed after all
  keys.TakeBytes(typed);
  protocol_ = graphics_.answered ? ChooseProtocol(graphics_) : PictureProtocol::Cells;

  // The cell size in pixels: as the terminal says, else from the text area.
  if (graphics_.cellWidth <= 0 || graphics_.cellHeight <= 0) {
    int width = graphics_.windowWidth, height = graphics_.windowHeight;
    winsize size{};
    if ((width <= 0 || height <= 0) && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0) {
      width = size.ws_xpixel;
      height = size.ws_ypixel;
    }
    if (width > 0 && height > 0 && COLS > 0 && LINES > 0) {
      graphics_.cellWidth = width / COLS;
      graphics_.cellHeight = height / LINES;
    }
  }
  if (graphics_.cellWidth <= 0 || graphics_.cellHeight <= 0) {
    graphics_.cellWidth = 10;  // a common size, when nothing is known
    graphics_.cellHeight = 20;
  }
}

int PictureDisplay::ImageRows() const {
  return protocol_ == PictureProtocol::Kitty ? kKittyImageRows : kImageRows;
}

// Pixels: VGA. Cells: CGA, whose 640 x 200 pixels fall on the 80 x 25
// cells 8 x 8 each.
int PictureDisplay::Adapter() const {
  return protocol_ == PictureProtocol::Cells ? kCgaAdapter : kVgaAdapter;
}

void PictureDisplay::Show(const Picture& picture, CursesGrid& grid) {
  if (protocol_ == PictureProtocol::Cells) {
    grid.DrawCells(DrawPictureInCells(picture));
    curs_set(0);
    wrefresh(stdscr);
    return;
  }
  // A blank area in the picture's background under the image; the cursor
  // hidden so it does not blink over it.
  Cell blank{' ', static_cast<std::uint8_t>((picture.frame.Background & 7) << 4)};
  ScreenBuffer background;
  for (auto& row : background.cells) row.fill(blank);
  grid.DrawScreen(background);
  curs_set(0);
  wrefresh(stdscr);
  SendImage(picture);
}

void PictureDisplay::SendImage(const Picture& picture) {
  const int columns = kScreenColumns;
  const int width = columns * graphics_.cellWidth;
  const int rows = ImageRows();
  const int height = rows * graphics_.cellHeight;
  std::string bytes = "\x1b[H";  // the image's top-left corner at the screen's
  switch (protocol_) {
    case PictureProtocol::Kitty:
      bytes += KittyShowImage(EncodePalettePng(picture.frame, width, height), columns, rows,
                              kKittyImageId);
      break;
    case PictureProtocol::Iterm2:
      bytes += Iterm2ShowImage(EncodePalettePng(picture.frame, width, height), columns, rows);
      break;
    case PictureProtocol::Sixel:
      bytes += EncodeSixel(ScaleFrameBuffer(picture.frame, width, height));
      break;
    case PictureProtocol::Cells:
      return;
  }
  WriteAll(bytes);
  imageShown_ = true;
}

void PictureDisplay::HideImage() {
  if (!imageShown_) return;
  imageShown_ = false;
  if (protocol_ == PictureProtocol::Kitty) WriteAll(KittyDeleteImage(kKittyImageId));
  // Sixel and iTerm2 images go with a full clear: draw everything anew.
  clearok(curscr, TRUE);
}

}  // namespace antcalc
