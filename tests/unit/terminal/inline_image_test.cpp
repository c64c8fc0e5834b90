// A picture among the command line's output: how it is shown, how large,
// and that the cursor ends below it.
#include "terminal/inline_image.h"

#include <gtest/gtest.h>

namespace antcalc {
namespace {

TerminalGraphics Graphics(bool sixel, bool kitty, const char* version) {
  TerminalGraphics graphics;
  graphics.answered = true;
  graphics.sixel = sixel;
  graphics.kitty = kitty;
  graphics.version = version;
  return graphics;
}

TEST(ChooseInlineProtocol, FollowsTheTerminalAndTheMultiplexer) {
  struct Case {
    const char* name;
    TerminalGraphics graphics;
    const char* termProgram;
    bool multiplexer;
    PictureProtocol chosen;
  };
  const Case cases[] = {
      {"xterm", Graphics(true, false, "XTerm(379)"), "", false, PictureProtocol::Sixel},
      {"kitty", Graphics(false, true, "kitty(0.26.5)"), "", false, PictureProtocol::Kitty},
      {"iTerm2", Graphics(true, false, "iTerm2 3.5.0"), "iTerm.app", false,
       PictureProtocol::Iterm2},
      {"WezTerm by name", Graphics(true, false, "WezTerm 20240203"), "", false,
       PictureProtocol::Iterm2},
      {"WezTerm by TERM_PROGRAM", Graphics(false, false, ""), "WezTerm", false,
       PictureProtocol::Iterm2},
      {"no pixels", Graphics(false, false, "VTE(7600)"), "", false, PictureProtocol::Cells},
      // tmux answers for itself: sixel only where it says so, no iTerm2
      // image through it even where the outer terminal's name came along.
      {"tmux", Graphics(false, false, "tmux 3.3a"), "iTerm.app", true, PictureProtocol::Cells},
      {"tmux with sixel", Graphics(true, false, "tmux 3.4"), "tmux", true, PictureProtocol::Sixel},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChooseInlineProtocol(c.graphics, c.termProgram, c.multiplexer), c.chosen) << c.name;
}

TEST(LayOutInlineImage, FitsTheWindowAboveItsLastRowKeepingTheShape) {
  constexpr double kA4Across = 842.0 / 595.0;
  struct Case {
    const char* name;
    int columns, rows;
    CellPixels cell;
    int maxWidth, maxHeight;
    PictureProtocol protocol;
    InlineImage expected;
  };
  const Case cases[] = {
      // 80 x 25 cells of 10 x 20: 24 rows of height, 480 px, limit it.
      {"sixel, height bound",
       80,
       25,
       {10, 20},
       1000,
       1000,
       PictureProtocol::Sixel,
       {{679, 480}, 68, 24}},
      // A wide window: the width is the limit; the height in whole bands.
      {"sixel, width bound", 60, 40, {10, 20}, 0, 0, PictureProtocol::Sixel, {{600, 420}, 60, 21}},
      // xterm's largest sixel image shrinks it, keeping the shape.
      {"sixel, the terminal's limit",
       160,
       50,
       {10, 20},
       1000,
       800,
       PictureProtocol::Sixel,
       {{1000, 702}, 100, 36}},
      // kitty scales the image itself: the limit is no sixel's.
      {"kitty ignores the sixel limit",
       160,
       50,
       {10, 20},
       1000,
       800,
       PictureProtocol::Kitty,
       {{1386, 980}, 139, 49}},
      {"one row only", 80, 1, {10, 20}, 0, 0, PictureProtocol::Sixel, {{0, 0}, 0, 0}},
  };
  for (const Case& c : cases) {
    const InlineImage got = LayOutInlineImage(kA4Across, c.columns, c.rows, c.cell, c.maxWidth,
                                              c.maxHeight, c.protocol);
    EXPECT_EQ(got.size.width, c.expected.size.width) << c.name;
    EXPECT_EQ(got.size.height, c.expected.size.height) << c.name;
    EXPECT_EQ(got.columns, c.expected.columns) << c.name;
    EXPECT_EQ(got.rows, c.expected.rows) << c.name;
    if (c.protocol == PictureProtocol::Sixel) {
      EXPECT_EQ(got.size.height % 6, 0) << c.name;
    }
    EXPECT_LT(got.rows, c.rows) << c.name << ": the last row stays for the cursor";
  }
}

TEST(InlineImage, RoomBeforeAndTheLineBelowAfter) {
  EXPECT_EQ(BeforeInlineImage(3),
            "\r\n\n\n\x1b[3A\x1b"
            "7");
  EXPECT_EQ(AfterInlineImage(3),
            "\x1b"
            "8\x1b[3B\r");
}

}  // namespace
}  // namespace antcalc
