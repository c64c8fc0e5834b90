// The built program on a pty, with a fake terminal that answers the
// capability queries the way real terminals do: the dish diagram arrives as
// a sixel image, a kitty image or braille cells, and a key closes it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "harness/fake_terminal.h"

namespace antcalc {
namespace {

using harness::ByteSpan;
using harness::FakeTerminal;
using harness::TerminalAnswers;

// Bounds, not expectations: each wait ends as soon as its output is there.
constexpr int kMenuMs = 5000;
constexpr int kDiagramMs = 5000;
// 80 x 25 cells on 800 x 520 pixels (25 rows of 20 px and a border), as the
// window-size ioctl of an xterm tells it.
constexpr harness::PtySize kWindow{80, 25, 800, 520};

enum class Shown { Sixel, Kitty, Cells };

struct TerminalCase {
  const char* name;
  TerminalAnswers (*answers)();
  Shown shown;
  const char* imageHeader;  // how the image must begin (a sixel's after its 'q')
};

void PrintTo(const TerminalCase& terminalCase, std::ostream* out) {
  *out << terminalCase.name;
}

const TerminalCase kTerminals[] = {
    // xterm tells no cell size: the ioctl's 800 x 520 gives 10 x 20 cells;
    // the image covers 24 rows of them and one sixel band of the last row,
    // as far as xterm draws without scrolling.
    {"Xterm", harness::Xterm379Vt340, Shown::Sixel, "\"1;1;800;486"},
    {"Kitty", harness::Kitty0265, Shown::Kitty, "\x1b_Ga=T,f=100,q=2,C=1,i=4372,c=80,r=25,"},
    // A cell size no terminal has is ignored: the ioctl's size holds.
    {"KittyWithBogusCellSize",
     [] {
       TerminalAnswers answers = harness::Kitty0265();
       answers.replies = "\x1b_Gi=31;OK\x1b\\\x1b[6;5000;5000t\x1b[4;99999;99999t\x1b[?62;c";
       return answers;
     },
     Shown::Kitty, "\x1b_Ga=T,f=100,q=2,C=1,i=4372,c=80,r=25,"},
    {"Tmux", harness::Tmux, Shown::Cells, ""},
    {"Silent", harness::SilentTerminal, Shown::Cells, ""},
};

// The end of the output with escapes made visible, for failure messages.
std::string Tail(const FakeTerminal& terminal) {
  const std::string& out = terminal.output;
  std::string text;
  for (std::size_t i = out.size() > 600 ? out.size() - 600 : 0; i < out.size(); ++i) {
    const auto c = static_cast<unsigned char>(out[i]);
    if (c == 0x1b)
      text += "\\e";
    else if (c < 0x20)
      text += "^" + std::string(1, static_cast<char>(c + 64));
    else
      text += static_cast<char>(c);
  }
  std::string screen;
  for (int row = 0; row < terminal.screen.Rows(); ++row) screen += terminal.screen.Row(row) + "\n";
  return "output ends: " + text + "\nscreen:\n" + screen;
}

bool DiagramInCells(const FakeTerminal& terminal) {
  return terminal.screen.Idle() && harness::BrailleCells(terminal.screen) > 100 &&
         harness::ScreenShows(terminal.screen, "Entwurf eines Parabol-Reflektors") &&
         harness::ScreenShows(terminal.screen, "Beliebige Taste zum Fortfahren ...");
}

class PictureTerminal : public testing::TestWithParam<TerminalCase> {
 protected:
  void TearDown() override { harness::Finish(terminal_.session); }
  FakeTerminal terminal_;
};

TEST_P(PictureTerminal, DishDiagramComesTheWayTheTerminalShowsIt) {
  const TerminalCase& terminalCase = GetParam();
  terminal_ = harness::StartOnFakeTerminal(ANTCALC_BINARY, terminalCase.answers(), kWindow);
  FakeTerminal& t = terminal_;
  ASSERT_TRUE(harness::ReadUntil(t, kMenuMs, [](const FakeTerminal& f) {
    return f.screen.Idle() && harness::ScreenShows(f.screen, "Gib bitte die Ziffer ein : ");
  })) << Tail(t);
  EXPECT_FALSE(t.asked) << "the terminal is asked only at the first diagram";

  const std::size_t keyAt = t.output.size();
  harness::Type(t.session, "1\r");
  ByteSpan image;
  switch (terminalCase.shown) {
    case Shown::Sixel:
      ASSERT_TRUE(harness::ReadUntil(t, kDiagramMs, [&](const FakeTerminal& f) {
        return harness::FindSixelImage(f.output, keyAt).Complete();
      })) << Tail(t);
      image = harness::FindSixelImage(t.output, keyAt);
      break;
    case Shown::Kitty:
      ASSERT_TRUE(harness::ReadUntil(t, kDiagramMs, [&](const FakeTerminal& f) {
        return harness::FindKittyImage(f.output, keyAt).Complete();
      })) << Tail(t);
      image = harness::FindKittyImage(t.output, keyAt);
      break;
    case Shown::Cells:
      ASSERT_TRUE(harness::ReadUntil(t, kDiagramMs, DiagramInCells)) << Tail(t);
      break;
  }
  EXPECT_TRUE(t.asked);
  // Inside tmux the kitty query is not sent: tmux would show it as the pane
  // title.
  const bool kittyAsked = t.output.find("\x1b_Gi=31,", keyAt) != std::string::npos;
  EXPECT_EQ(kittyAsked, terminalCase.answers().name.find("tmux") == std::string::npos &&
                            !terminalCase.answers().replies.empty());
  if (image.Complete()) {
    const std::string header = terminalCase.imageHeader;
    const std::size_t at =
        terminalCase.shown == Shown::Sixel ? t.output.find('q', image.begin) + 1 : image.begin;
    EXPECT_EQ(t.output.substr(at, header.size()), header);
    EXPECT_EQ(harness::BrailleCells(t.screen), 0) << Tail(t);
  }
  if (terminalCase.shown != Shown::Sixel) {
    EXPECT_EQ(harness::FindSixelImage(t.output, keyAt).begin, std::string::npos);
  }
  if (terminalCase.shown != Shown::Kitty) {
    EXPECT_EQ(harness::FindKittyImage(t.output, keyAt).begin, std::string::npos);
  }

  // Any key closes the diagram and the dialogue's text screen comes back.
  const std::size_t closeAt = t.output.size();
  harness::Type(t.session, "x");
  ASSERT_TRUE(harness::ReadUntil(t, kDiagramMs, [](const FakeTerminal& f) {
    return f.screen.Idle() && harness::BrailleCells(f.screen) == 0 &&
           harness::ScreenShows(f.screen, "Durchmesser des Reflektors in Meter (max. 2.5 m):");
  })) << Tail(t);
  // A screen clear does not remove a kitty image: it is deleted by its id.
  const bool deleted = t.output.find("\x1b_Ga=d,d=I,q=2,i=4372", closeAt) != std::string::npos;
  EXPECT_EQ(deleted, terminalCase.shown == Shown::Kitty);
}

// Over a slow link the replies come after the program stopped waiting for
// them: the diagram is drawn in cells, stays open until a key, and the late
// replies never reach the question after it.
TEST(LateReplies, NeverReachADiagramOrAnInputField) {
  for (const int delayMs : {600, 2000}) {
    SCOPED_TRACE("replies " + std::to_string(delayMs) + " ms late");
    TerminalAnswers answers = harness::Kitty0265();
    answers.delayMs = delayMs;
    FakeTerminal t = harness::StartOnFakeTerminal(ANTCALC_BINARY, answers, kWindow);
    ASSERT_TRUE(harness::ReadUntil(t, kMenuMs, [](const FakeTerminal& f) {
      return f.screen.Idle() && harness::ScreenShows(f.screen, "Gib bitte die Ziffer ein : ");
    })) << Tail(t);
    harness::Type(t.session, "1\r");
    ASSERT_TRUE(harness::ReadUntil(t, kDiagramMs, DiagramInCells)) << Tail(t);
    // The 600 ms replies arrive while the diagram is open; it stays.
    harness::ReadUntil(t, 800, [](const FakeTerminal&) { return false; });
    EXPECT_TRUE(DiagramInCells(t)) << Tail(t);
    harness::Type(t.session, "x");
    ASSERT_TRUE(harness::ReadUntil(t, kDiagramMs, [](const FakeTerminal& f) {
      return f.screen.Idle() &&
             harness::ScreenShows(f.screen, "Durchmesser des Reflektors in Meter (max. 2.5 m): ");
    })) << Tail(t);
    // The 2 s replies, and those to the kitty query that goes out once the
    // first ones are there, arrive while the diameter is asked for.
    harness::ReadUntil(t, 2 * delayMs + 1000,
                       [](const FakeTerminal& f) { return f.answerAt.empty(); });
    ASSERT_TRUE(t.answerAt.empty()) << "every reply was sent";
    harness::Type(t.session, "7");
    ASSERT_TRUE(harness::ReadUntil(t, kDiagramMs, [](const FakeTerminal& f) {
      return f.screen.Idle() &&
             harness::ScreenShows(f.screen, "Durchmesser des Reflektors in Meter (max. 2.5 m): 7");
    })) << Tail(t);
    EXPECT_FALSE(harness::ScreenShows(t.screen, "(max. 2.5 m): 7\\")) << Tail(t);
    EXPECT_FALSE(harness::ScreenShows(t.screen, "(max. 2.5 m): \\")) << Tail(t);
    harness::Finish(t.session);
  }
}

// The screen shows `text` and is idle, within the menu's wait.
bool Shows(FakeTerminal& t, const char* text) {
  return harness::ReadUntil(t, kMenuMs, [text](const FakeTerminal& f) {
    return f.screen.Idle() && harness::ScreenShows(f.screen, text);
  });
}

// The cursor placement before the sixel image at or after `from` (the
// image's top-left cell), and its size; "" where no whole image came.
std::string SixelHeader(const FakeTerminal& t, std::size_t from) {
  const ByteSpan image = harness::FindSixelImage(t.output, from);
  if (!image.Complete()) return std::string();
  const std::size_t q = t.output.find('q', image.begin) + 1;
  const std::size_t place = t.output.rfind("\x1b[", image.begin);
  return t.output.substr(place, image.begin - place) +
         t.output.substr(q, t.output.find('#', q) - q);
}

// From the menu, or with `again` from "Noch eine Berechnung", to the
// question for the 10-element Yagi's diagram.
void TypeUpToTheYagiDiagram(FakeTerminal& t, bool again) {
  if (again) {
    harness::Type(t.session, "j");
  } else {
    ASSERT_TRUE(Shows(t, "Gib bitte die Ziffer ein : ")) << Tail(t);
    harness::Type(t.session, "2\r");
    ASSERT_TRUE(Shows(t, "Konstruktions-Voraussetzungen")) << Tail(t);
    harness::Type(t.session, "x");
  }
  ASSERT_TRUE(Shows(t, "Welche Mitten-Frequenz (MHz):")) << Tail(t);
  harness::Type(t.session, "145\r10\r");
  ASSERT_TRUE(Shows(t, " Grafische Darstellung ? ")) << Tail(t);
}

// A larger font between two diagrams: the second image takes the new cell
// size, fitted into the 1000 x 800 pixels that xterm takes as a sixel, and
// stands in the middle of the 80 x 25 cells.
TEST(PictureSize, IsMeasuredAgainAtEveryDiagram) {
  FakeTerminal t = harness::StartOnFakeTerminal(ANTCALC_BINARY, harness::Xterm379Vt340(), kWindow);
  const auto sixelHeader = [&](std::size_t from) {
    EXPECT_TRUE(harness::ReadUntil(t, kDiagramMs, [from](const FakeTerminal& f) {
      return harness::FindSixelImage(f.output, from).Complete();
    })) << Tail(t);
    return SixelHeader(t, from);
  };
  TypeUpToTheYagiDiagram(t, false);
  std::size_t from = t.output.size();
  harness::Type(t.session, "j");
  EXPECT_EQ(sixelHeader(from), "\x1b[1;1H\"1;1;800;486");
  harness::Type(t.session, "x");
  ASSERT_TRUE(Shows(t, "Noch eine Berechnung (J/N)?")) << Tail(t);
  harness::Resize(t.session, {80, 25, 1280, 800});
  TypeUpToTheYagiDiagram(t, true);
  from = t.output.size();
  harness::Type(t.session, "j");
  // 16 x 32 cells: 1280 x 800 pixels shrunk to 1000 x 625, nine columns
  // and three rows in.
  EXPECT_EQ(sixelHeader(from), "\x1b[4;10H\"1;1;1000;625");
  harness::Finish(t.session);
}

// A font changed between two diagrams: xterm's sixel limit is its window,
// which the font changes as well, and a font of a few pixels leaves the
// picture to the cells. The second image follows what the terminal says
// then, from the window size the system knows or from the terminal's own
// answer.
struct FontChange {
  const char* name;
  harness::PtySize before, after;
  std::string repliesBefore, repliesAfter;
  const char* secondImage;  // the cursor placement and sixel size; "": drawn in cells
};

void PrintTo(const FontChange& change, std::ostream* out) {
  *out << change.name;
}

const std::string kXtermVersion = "\x1bP>|XTerm(379)\x1b\\";
const std::string kSixelAttributes = "\x1b[?63;1;2;4;6;9;15;16;22;28c";

const FontChange kFontChanges[] = {
    // 9 x 18 to 11 x 22: the limit grows with the window. 24 rows of 22
    // pixels and one sixel band of the last row.
    {"XtermLarger",
     {80, 25, 720, 450},
     {80, 25, 880, 550},
     kXtermVersion + "\x1b[?2;0;720;450S" + kSixelAttributes,
     kXtermVersion + "\x1b[?2;0;880;550S" + kSixelAttributes,
     "\x1b[1;1H\"1;1;880;534"},
    // 1 x 4 pixel cells: no picture of 80 x 100 pixels is legible.
    {"XtermUnreadable",
     {80, 25, 720, 450},
     {80, 25, 80, 100},
     kXtermVersion + "\x1b[?2;0;720;450S" + kSixelAttributes,
     kXtermVersion + "\x1b[?2;0;80;100S" + kSixelAttributes,
     ""},
    // A terminal that tells its cells only when asked, whose sixel limit
    // is its own.
    {"ToldTiny",
     {80, 25},
     {80, 25},
     "\x1b[6;18;9t\x1b[?2;0;1000;1000S" + kSixelAttributes,
     "\x1b[6;4;2t\x1b[?2;0;1000;1000S" + kSixelAttributes,
     ""},
};

class PictureSizeAfterFontChange : public testing::TestWithParam<FontChange> {
 protected:
  void TearDown() override { harness::Finish(terminal_.session); }
  FakeTerminal terminal_;
};

TEST_P(PictureSizeAfterFontChange, FollowsTheTerminalAtTheNextDiagram) {
  const FontChange& change = GetParam();
  terminal_ = harness::StartOnFakeTerminal(ANTCALC_BINARY, {change.name, change.repliesBefore},
                                           change.before);
  FakeTerminal& t = terminal_;
  TypeUpToTheYagiDiagram(t, false);
  harness::Type(t.session, "j");
  ASSERT_TRUE(harness::ReadUntil(t, kDiagramMs, [](const FakeTerminal& f) {
    return harness::FindSixelImage(f.output).Complete();
  })) << Tail(t);
  harness::Type(t.session, "x");
  ASSERT_TRUE(Shows(t, "Noch eine Berechnung (J/N)?")) << Tail(t);
  t.answers.replies = change.repliesAfter;
  harness::Resize(t.session, change.after);
  TypeUpToTheYagiDiagram(t, true);
  const std::size_t from = t.output.size();
  harness::Type(t.session, "j");
  if (*change.secondImage == '\0') {
    ASSERT_TRUE(harness::ReadUntil(t, kDiagramMs, [](const FakeTerminal& f) {
      return f.screen.Idle() && harness::BrailleCells(f.screen) > 100;
    })) << Tail(t);
    EXPECT_EQ(harness::FindSixelImage(t.output, from).begin, std::string::npos);
  } else {
    ASSERT_TRUE(harness::ReadUntil(t, kDiagramMs, [from](const FakeTerminal& f) {
      return harness::FindSixelImage(f.output, from).Complete();
    })) << Tail(t);
    EXPECT_EQ(SixelHeader(t, from), change.secondImage);
  }
}

INSTANTIATE_TEST_SUITE_P(FontChanges, PictureSizeAfterFontChange, testing::ValuesIn(kFontChanges),
                         [](const testing::TestParamInfo<FontChange>& param) {
                           return std::string(param.param.name);
                         });

// The cursor stays hidden while an image is shown, also after it: mlterm
// shows it again as sixel display mode ends. Where the terminal's
// description names no way to hide it (TERM=vt100 in xterm), DECTCEM does;
// it comes back with the text screen.
struct CursorCase {
  const char* name;
  const char* term;
  std::string replies;
};

void PrintTo(const CursorCase& cursorCase, std::ostream* out) {
  *out << cursorCase.name;
}

const CursorCase kCursorCases[] = {
    {"Mlterm", "mlterm", "\x1b[?63;1;2;3;4;7;29c"},
    {"XtermAsVt100", "vt100", harness::Xterm379Vt340().replies},
};

class CursorOverImage : public testing::TestWithParam<CursorCase> {
 protected:
  void TearDown() override { harness::Finish(terminal_.session); }
  FakeTerminal terminal_;
};

TEST_P(CursorOverImage, IsHiddenUntilTheTextScreenIsBack) {
  const CursorCase& cursorCase = GetParam();
  TerminalAnswers answers{cursorCase.name, cursorCase.replies};
  answers.term = cursorCase.term;
  terminal_ = harness::StartOnFakeTerminal(ANTCALC_BINARY, answers, kWindow);
  FakeTerminal& t = terminal_;
  ASSERT_TRUE(harness::ReadUntil(t, kMenuMs, [](const FakeTerminal& f) {
    return f.screen.Idle() && harness::ScreenShows(f.screen, "Gib bitte die Ziffer ein : ");
  })) << Tail(t);
  const std::size_t keyAt = t.output.size();
  harness::Type(t.session, "1\r");
  // The image, and the cursor's mode after it.
  const auto modeAfterImage = [keyAt](const FakeTerminal& f) {
    const ByteSpan image = harness::FindSixelImage(f.output, keyAt);
    return image.Complete() ? f.output.find("\x1b[?25", image.end) : std::string::npos;
  };
  ASSERT_TRUE(harness::ReadUntil(t, kDiagramMs, [&](const FakeTerminal& f) {
    return modeAfterImage(f) != std::string::npos && f.screen.Idle();
  })) << Tail(t);
  const std::size_t mode = modeAfterImage(t);
  EXPECT_EQ(t.output.substr(mode, 6), "\x1b[?25l") << Tail(t);
  EXPECT_FALSE(t.screen.CursorVisible());
  harness::Type(t.session, "x");
  ASSERT_TRUE(harness::ReadUntil(t, kDiagramMs, [](const FakeTerminal& f) {
    return f.screen.Idle() &&
           harness::ScreenShows(f.screen, "Durchmesser des Reflektors in Meter (max. 2.5 m):");
  })) << Tail(t);
  EXPECT_TRUE(t.screen.CursorVisible()) << Tail(t);
}

INSTANTIATE_TEST_SUITE_P(Terminals, CursorOverImage, testing::ValuesIn(kCursorCases),
                         [](const testing::TestParamInfo<CursorCase>& param) {
                           return std::string(param.param.name);
                         });

// A terminal whose description has no colours shows its text screens in
// its own text and ground colours, and the picture in them too: its ground
// in the terminal's ground (black where it is not told), every line and
// text in its text colour. The blank cells under the image are that ground
// as well, so the part of the last row that xterm's image leaves free shows
// no band.
struct MonochromeCase {
  const char* name;
  std::string colorReplies;  // to OSC 10 and 11
  const char* ground;        // a sixel colour: percentages of red, green, blue
  const char* lines;
};

void PrintTo(const MonochromeCase& monochromeCase, std::ostream* out) {
  *out << monochromeCase.name;
}

const MonochromeCase kMonochromeCases[] = {
    {"BlackOnWhite", "\x1b]10;rgb:0000/0000/0000\x1b\\\x1b]11;rgb:ffff/ffff/ffff\x1b\\",
     "100;100;100", "0;0;0"},
    {"GreenOnDarkGrey", "\x1b]10;rgb:00/ff/00\x07\x1b]11;rgb:33/33/33\x07", "20;20;20", "0;100;0"},
    {"ColoursNotTold", "", "0;0;0", "100;100;100"},
};

class MonochromePicture : public testing::TestWithParam<MonochromeCase> {
 protected:
  void TearDown() override { harness::Finish(terminal_.session); }
  FakeTerminal terminal_;
};

TEST_P(MonochromePicture, HasTheTerminalsOwnColours) {
  const MonochromeCase& monochromeCase = GetParam();
  TerminalAnswers answers = harness::Xterm379Vt340();
  answers.replies = monochromeCase.colorReplies + answers.replies;
  answers.term = "vt100";
  // 14-pixel rows: the image reaches 6 pixels into the last row, 8 are left.
  terminal_ = harness::StartOnFakeTerminal(ANTCALC_BINARY, answers, {80, 25, 560, 350});
  FakeTerminal& t = terminal_;
  ASSERT_TRUE(harness::ReadUntil(t, kMenuMs, [](const FakeTerminal& f) {
    return f.screen.Idle() && harness::ScreenShows(f.screen, "Gib bitte die Ziffer ein : ");
  })) << Tail(t);
  const std::size_t keyAt = t.output.size();
  harness::Type(t.session, "1\r");
  ASSERT_TRUE(harness::ReadUntil(t, kDiagramMs, [&](const FakeTerminal& f) {
    return harness::FindSixelImage(f.output, keyAt).Complete() && f.screen.Idle();
  })) << Tail(t);
  const ByteSpan image = harness::FindSixelImage(t.output, keyAt);
  const std::string sixel = t.output.substr(image.begin, image.end - image.begin);
  EXPECT_NE(sixel.find("\"1;1;560;342#"), std::string::npos);
  // The dish diagram's ground is colour 1, the PC's blue.
  for (int i = 0; i < 16; ++i) {
    const std::string color = "#" + std::to_string(i) + ";2;";
    const std::size_t at = sixel.find(color);
    ASSERT_NE(at, std::string::npos) << i;
    const std::size_t end = sixel.find('#', at + 1);
    EXPECT_EQ(sixel.substr(at + color.size(), end - at - color.size()),
              i == 1 ? monochromeCase.ground : monochromeCase.lines)
        << "colour " << i;
  }
  for (int column = 0; column < 80; ++column)
    ASSERT_FALSE(t.screen.Attributes(column, 24).reverse) << "column " << column;
}

INSTANTIATE_TEST_SUITE_P(Terminals, MonochromePicture, testing::ValuesIn(kMonochromeCases),
                         [](const testing::TestParamInfo<MonochromeCase>& param) {
                           return std::string(param.param.name);
                         });

std::string CaseName(const testing::TestParamInfo<TerminalCase>& param) {
  return param.param.name;
}

INSTANTIATE_TEST_SUITE_P(Terminals, PictureTerminal, testing::ValuesIn(kTerminals), CaseName);

}  // namespace
}  // namespace antcalc
