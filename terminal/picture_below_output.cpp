#include "terminal/picture_below_output.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/monotonic_clock.h"
#include "graphics/png_image.h"
#include "system/write_all.h"
#include "terminal/held_terminal.h"
#include "terminal/inline_image.h"
#include "terminal/picture_encoding.h"
#include "terminal/terminal_colors.h"
#include "terminal/terminal_description.h"
#include "terminal/terminal_kind.h"
#include "text/transliteration.h"
#include "text/utf8.h"

namespace antcalc {

namespace {

// The first answer may take a slow link this long; the command line waits
// for it, as nothing else is to be done.
constexpr int kFirstAnswerMs = 2000;
constexpr int kKittyImageId = 4373;

const char* Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// Asks the terminal what it shows, as the dialogue's first diagram does:
// the queries with the sentinel last, then the kitty query where no
// multiplexer would show it. What else comes (typed keys) is dropped.
TerminalGraphics Probe(HeldTerminal& terminal) {
  TerminalProbe probe;
  std::string bytes, typed;
  const auto await = [&](long long deadline, auto done) {
    while (!done()) {
      const long long left = deadline - MonotonicMs();
      if (left <= 0 || !terminal.Read(bytes, static_cast<int>(left))) return;
      TakeProbeReplies(probe, bytes, static_cast<long>(MonotonicMs()), typed);
    }
  };
  if (!terminal.Write(GraphicsQueries())) return probe.graphics;
  SentinelSent(probe, static_cast<long>(MonotonicMs()));
  await(MonotonicMs() + kFirstAnswerMs, [&] { return ProbeAnswered(probe); });
  if (ProbeAnswered(probe) && !InsideTmux(probe.graphics) && terminal.Write(KittyGraphicsQuery())) {
    SentinelSent(probe, static_cast<long>(MonotonicMs()));
    probe.kittyQueryAt = probe.sentinelsSent;
    await(MonotonicMs() + ProbeWaitMs(probe), [&] { return !KittyQueryPending(probe); });
  }
  return probe.graphics;
}

struct WindowSize {
  int columns = 80, rows = 24;
  CellPixels cell;  // nothing where the system does not know it
};

WindowSize MeasureWindow() {
  WindowSize window;
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
    window.columns = size.ws_col;
    window.rows = size.ws_row;
    window.cell = {size.ws_xpixel / size.ws_col, size.ws_ypixel / size.ws_row};
  }
  return window;
}

// The cell size: the system's, else the terminal's answer, else its text
// area's over the cells, else a common one.
CellPixels CellOf(const WindowSize& window, const TerminalGraphics& graphics) {
  if (PlausibleCell(window.cell)) return window.cell;
  const CellPixels told{graphics.cellWidth, graphics.cellHeight};
  if (PlausibleCell(told)) return told;
  const CellPixels fromArea{graphics.windowWidth / window.columns,
                            graphics.windowHeight / window.rows};
  if (PlausibleCell(fromArea)) return fromArea;
  return kUsualCell;
}

void AppendColor(std::string& sgr, int color, int colorCount, bool background) {
  if (color < 0) return;
  if (colorCount >= kDirectColors) {
    sgr += background ? ";48;2;" : ";38;2;";
    sgr += std::to_string(color >> 16 & 255) + ";" + std::to_string(color >> 8 & 255) + ";" +
           std::to_string(color & 255);
  } else if (colorCount >= 256) {
    sgr += (background ? ";48;5;" : ";38;5;") + std::to_string(color);
  } else {
    sgr += ";" + std::to_string((color < 8 ? 30 : 82) + color + (background ? 10 : 0));
  }
}

std::string Sgr(const Rendition& r, int colorCount) {
  std::string sgr = "\x1b[0";
  if (r.bold) sgr += ";1";
  if (r.reverse) sgr += ";7";
  AppendColor(sgr, r.foreground, colorCount, false);
  AppendColor(sgr, r.background, colorCount, true);
  return sgr + "m";
}

// A cell's character where the locale has no UTF-8: braille dots as
// ' . :, texts as their ASCII spelling's first letter.
char AsciiOf(char32_t c) {
  if (c >= 0x2800 && c <= 0x28FF) {
    const unsigned dots = static_cast<unsigned>(c - 0x2800);
    const bool upper = (dots & 0x1B) != 0, lower = (dots & 0xE4) != 0;
    return upper && lower ? ':' : upper ? '\'' : '.';
  }
  if (c < 0x80) return static_cast<char>(c);
  std::string utf8;
  AppendUtf8(utf8, c);
  const std::string ascii = TransliterateToAscii(utf8);
  return ascii.empty() ? '?' : ascii[0];
}

// Rows left below the picture in cells: the one the cursor ends on and the
// prompt's, so that the picture's top stays on the screen.
constexpr int kRowsForPrompt = 2;

// The cells as lines of output, each cut at the terminal's width and
// ending in plain colours, so that a scrolled line takes none of them.
// Without `attributes` they are the characters alone, without the blanks
// at their ends.
std::string CellLines(const CellRows& cells, int colorCount, int columns, bool attributes,
                      bool utf8) {
  std::string out = "\r";
  for (const auto& row : cells) {
    int shown = std::min(columns, static_cast<int>(row.size()));
    if (!attributes)
      while (shown > 0 && row[static_cast<std::size_t>(shown - 1)].character == U' ') --shown;
    std::string last;
    for (int column = 0; column < shown; ++column) {
      const PictureCell& cell = row[static_cast<std::size_t>(column)];
      if (attributes) {
        const std::string sgr = Sgr(RenditionForColors(cell.foreground, cell.background, colorCount,
                                                       cell.character == U' '),
                                    colorCount);
        if (sgr != last) out += sgr;
        last = sgr;
      }
      if (utf8)
        AppendUtf8(out, cell.character);
      else
        out += AsciiOf(cell.character);
    }
    if (attributes) out += "\x1b[0m";
    out += "\r\n";
  }
  return out;
}

// The image's sequence for `protocol`; empty where it cannot be made.
std::string EncodeImage(const PictureForOutput& picture, PictureProtocol protocol,
                        const InlineImage& layout, CellPixels cell) {
  // kitty and iTerm2 scale an image to its cells: it is drawn to fill them.
  const bool toCells = protocol != PictureProtocol::Sixel;
  const int width = toCells ? layout.columns * cell.width : layout.size.width;
  const int height = toCells ? layout.rows * cell.height : layout.size.height;
  const std::optional<RgbImage> image = picture.pixels(width, height);
  if (!image) return {};
  std::vector<std::uint8_t> candidates;
  for (int i = 0; i < std::clamp(picture.paletteSize, 1, 16); ++i)
    candidates.push_back(static_cast<std::uint8_t>(i));
  const PixelRows rows = NearestColorRows(*image, picture.palette, candidates);
  if (protocol == PictureProtocol::Sixel) return EncodeSixel(rows);
  const std::string png = EncodePalettePng(rows);
  if (png.empty()) return {};
  return protocol == PictureProtocol::Kitty
             ? KittyShowImage(png, layout.columns, layout.rows, kKittyImageId)
             : Iterm2ShowImage(png, layout.columns, layout.rows);
}

}  // namespace

PictureOutcome ShowPictureBelowOutput(const PictureForOutput& picture, bool utf8) {
  PictureOutcome outcome;
  const TerminalDescription description = ReadTerminalDescription();
  outcome.unknownTerminal = !description.found;
  HeldTerminal terminal;
  const WindowSize window = MeasureWindow();
  // Only a terminal that reads CSI sequences is asked: any other would show
  // the queries as text.
  const TerminalGraphics graphics =
      terminal.Held() && description.csiCursor ? Probe(terminal) : TerminalGraphics{};
  if (terminal.Signal() != 0) {
    outcome.signal = terminal.Signal();
    return outcome;
  }
  const PictureProtocol protocol =
      graphics.answered
          ? ChooseInlineProtocol(graphics, Environment("TERM_PROGRAM"), InsideTmux(graphics))
          : PictureProtocol::Cells;
  std::string out;
  if (protocol != PictureProtocol::Cells) {
    const CellPixels cell = CellOf(window, graphics);
    const InlineImage layout =
        LayOutInlineImage(picture.aspect, window.columns, window.rows, cell, graphics.sixelWidth,
                          graphics.sixelHeight, protocol);
    const int shownWidth =
        protocol == PictureProtocol::Sixel ? layout.size.width : layout.columns * cell.width;
    const bool legible = shownWidth >= picture.leastPixelWidth;
    const std::string image =
        layout.rows > 0 && legible ? EncodeImage(picture, protocol, layout, cell) : "";
    if (!image.empty())
      out = BeforeInlineImage(layout.rows) + image + AfterInlineImage(layout.rows);
    outcome.cellsForSmallWindow = layout.rows > 0 && !legible;
  }
  if (out.empty()) {
    // The colours as the dialogue's grid counts them, so that both draw
    // cells alike; none where the terminal has no attributes by SGR.
    const bool attributes = description.csiAttributes;
    const int colorCount = attributes ? description.colorCount : 0;
    const int columns = window.columns - (description.wrapsAtLastColumn ? 1 : 0);
    const CellRows cells =
        picture.cells(columns, window.rows - kRowsForPrompt, colorCount, !IsLinuxConsole());
    if (cells.empty()) return outcome;
    out = CellLines(cells, colorCount, columns, attributes, utf8);
  }
  std::fflush(stdout);
  const bool written = terminal.Held() ? terminal.Write(out) : WriteAll(STDOUT_FILENO, out) == 0;
  if (!written && terminal.Signal() != 0) {
    // Cut off inside the image: its string ended, plain colours, a fresh
    // line, so that the terminal shows text again; only the fresh line
    // where the terminal reads no escape sequences.
    const std::string ending =
        description.csiCursor || description.csiAttributes ? "\x1b\\\x1b[0m\r\n" : "\r\n";
    [[maybe_unused]] const ssize_t n = write(STDOUT_FILENO, ending.data(), ending.size());
    outcome.signal = terminal.Signal();
    return outcome;
  }
  outcome.shown = written;
  return outcome;
}

}  // namespace antcalc
