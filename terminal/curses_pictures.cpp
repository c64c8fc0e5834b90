// Showing a diagram on the real terminal: as an image where the terminal can
// show pixels (kitty graphics, iTerm2 inline images, sixel), else drawn in
// the text cells. What the terminal can do is asked once, at the first
// diagram, so that start-up never waits for a terminal that does not answer.
#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "terminal/curses_front_end.h"
#include "terminal/picture_cells.h"
#include "terminal/picture_encoding.h"
#include "terminal/png_image.h"
#include "terminal/terminal_colors.h"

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

void CursesFrontEnd::ProbeGraphics() {
  probed_ = true;
  if (!active_) return;
  WriteAll(GraphicsQueries());
  std::string replies;
  std::string keys;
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
    ParseGraphicsReplies(replies, graphics_, keys);
  }
  keys += replies;  // an unfinished reply after the deadline was typed after all
  TakeKeyBytes(keys);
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

int CursesFrontEnd::ImageRows() const {
  return protocol_ == PictureProtocol::Kitty ? kKittyImageRows : kImageRows;
}

// Pixels: VGA. Cells: CGA, whose 640 x 200 pixels fall on the 80 x 25
// cells 8 x 8 each.
int CursesFrontEnd::DetectAdapter() {
  if (!probed_) ProbeGraphics();
  return protocol_ == PictureProtocol::Cells ? kCgaAdapter : kVgaAdapter;
}

void CursesFrontEnd::DrawPicture() {
  if (protocol_ == PictureProtocol::Cells) {
    DrawPictureInCells();
    return;
  }
  // A blank area in the picture's background under the image; the cursor
  // hidden so it does not blink over it.
  Cell blank{' ', static_cast<std::uint8_t>((picture_->frame.Background & 7) << 4)};
  ScreenBuffer background;
  for (auto& row : background.cells) row.fill(blank);
  const ScreenBuffer text = shown_;
  shown_ = background;
  DrawScreen();
  shown_ = text;
  curs_set(0);
  wrefresh(stdscr);
  SendPictureImage();
}

void CursesFrontEnd::SendPictureImage() {
  const int columns = kScreenColumns;
  const int width = columns * graphics_.cellWidth;
  const int rows = ImageRows();
  const int height = rows * graphics_.cellHeight;
  std::string bytes = "\x1b[H";  // the image's top-left corner at the screen's
  switch (protocol_) {
    case PictureProtocol::Kitty:
      bytes += KittyShowImage(EncodePalettePng(picture_->frame, width, height), columns, rows,
                              kKittyImageId);
      break;
    case PictureProtocol::Iterm2:
      bytes += Iterm2ShowImage(EncodePalettePng(picture_->frame, width, height), columns, rows);
      break;
    case PictureProtocol::Sixel:
      bytes += EncodeSixel(ScaleFrameBuffer(picture_->frame, width, height));
      break;
    case PictureProtocol::Cells:
      return;
  }
  WriteAll(bytes);
  imageShown_ = true;
}

void CursesFrontEnd::DrawPictureInCells() {
  const PictureCells cells = antcalc::DrawPictureInCells(*picture_);
  for (int row = 0; row < kScreenRows; ++row)
    for (int column = 0; column < kScreenColumns; ++column) {
      const PictureCell& cell = cells[row][column];
      const auto attribute =
          static_cast<std::uint8_t>(((cell.background & 7) << 4) | (cell.foreground & 15));
      const Rendition r =
          RenditionFor(attribute, colors_ ? colorCount_ : 0, cell.character == U' ');
      attr_t attributes = A_NORMAL;
      if (r.bold) attributes |= A_BOLD;
      if (r.reverse) attributes |= A_REVERSE;
      wchar_t text[2] = {static_cast<wchar_t>(cell.character), L'\0'};
      cchar_t out;
      setcchar(&out, text, attributes, colors_ ? PairFor(r.foreground, r.background) : 0, nullptr);
      mvwadd_wch(stdscr, row, column, &out);
    }
  curs_set(0);
  wrefresh(stdscr);
}

void CursesFrontEnd::HideImage() {
  if (!active_ || !imageShown_) return;
  imageShown_ = false;
  if (protocol_ == PictureProtocol::Kitty) WriteAll(KittyDeleteImage(kKittyImageId));
  // Sixel and iTerm2 images go with a full clear: draw everything anew.
  clearok(curscr, TRUE);
}

void CursesFrontEnd::RemovePicture() {
  picture_ = nullptr;
  if (!active_) return;
  curs_set(1);
  HideImage();
}

}  // namespace antcalc
