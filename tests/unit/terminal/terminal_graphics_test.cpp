// Reading what a terminal says about its pictures.
#include <gtest/gtest.h>

#include "terminal/terminal_graphics.h"

namespace antcalc {
namespace {

struct Parsed {
  TerminalGraphics graphics;
  std::string keys;
  bool done;
};

Parsed Parse(std::initializer_list<std::string_view> pieces) {
  Parsed p{};
  std::string bytes;
  for (std::string_view piece : pieces) {
    bytes += piece;
    p.done = ParseGraphicsReplies(bytes, p.graphics, p.keys);
  }
  return p;
}

TEST(TerminalGraphics, XtermWithSixel) {
  Parsed p =
      Parse({"\x1bP>|XTerm(379)\x1b\\\x1b[?2;0;800;500S", "\x1b[?63;1;2;4;6;9;15;16;22;28c"});
  EXPECT_TRUE(p.done);
  EXPECT_TRUE(p.graphics.sixel);
  EXPECT_EQ(p.graphics.version, "XTerm(379)");
  EXPECT_EQ(p.graphics.sixelWidth, 800);
  EXPECT_EQ(p.graphics.sixelHeight, 500);
  EXPECT_EQ(ChooseProtocol(p.graphics), PictureProtocol::Sixel);
  EXPECT_EQ(p.keys, "");
}

TEST(TerminalGraphics, KittySplitAcrossReads) {
  Parsed p = Parse({"\x1b_Gi=31;O", "K\x1b\\\x1b[6;20;9t\x1b[4;500;720t\x1b[?6", "2;c"});
  EXPECT_TRUE(p.done);
  EXPECT_TRUE(p.graphics.kitty);
  EXPECT_EQ(p.graphics.cellWidth, 9);
  EXPECT_EQ(p.graphics.cellHeight, 20);
  EXPECT_EQ(p.graphics.windowWidth, 720);
  EXPECT_EQ(ChooseProtocol(p.graphics), PictureProtocol::Kitty);
}

TEST(TerminalGraphics, TmuxAnswersOnlyDeviceAttributes) {
  Parsed p = Parse({"\x1b[?1;2c"});
  EXPECT_TRUE(p.done);
  EXPECT_EQ(ChooseProtocol(p.graphics), PictureProtocol::Cells);
}

TEST(TerminalGraphics, TheAnsiColoursAsTheTerminalTellsThem) {
  // xterm answers with four hex digits a component and ST, others with two
  // and BEL; a nonsense index or colour is ignored.
  Parsed p = Parse({"\x1b]4;4;rgb:0000/0000/eeee\x1b\\", "\x1b]4;11;rgb:ff/ff/55\x07",
                    "\x1b]4;99;rgb:ff/ff/ff\x07\x1b]4;2;rgb:zz/00/00\x07\x1b[?62c"});
  EXPECT_TRUE(p.done);
  EXPECT_EQ(p.graphics.ansiColors[4], (Rgb{0x00, 0x00, 0xEE}));
  EXPECT_EQ(p.graphics.ansiColors[11], (Rgb{0xFF, 0xFF, 0x55}));
  EXPECT_FALSE(p.graphics.ansiColors[2]);
  EXPECT_EQ(p.keys, "");
}

TEST(TerminalGraphics, TheDefaultColoursAsTheTerminalTellsThem) {
  Parsed p = Parse({"\x1b]10;rgb:0000/0000/0000\x1b\\", "\x1b]11;rgb:ff/ff/ff\x07\x1b[?62c"});
  EXPECT_TRUE(p.done);
  EXPECT_EQ(p.graphics.foreground, (Rgb{0x00, 0x00, 0x00}));
  EXPECT_EQ(p.graphics.background, (Rgb{0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(p.keys, "");
  // A colour that is none is ignored.
  Parsed nonsense = Parse({"\x1b]11;rgb:zz/00/00\x07\x1b]10;cmyk:0/0/0/0\x07\x1b[?62c"});
  EXPECT_FALSE(nonsense.graphics.foreground);
  EXPECT_FALSE(nonsense.graphics.background);
}

TEST(TerminalGraphics, KeysTypedMeanwhileAreKept) {
  Parsed p = Parse({"j\x1b[A", "\x1b[?62;4c", "x"});
  EXPECT_TRUE(p.done);
  EXPECT_EQ(p.keys, "j\x1b[Ax");
}

TEST(TerminalGraphics, NoAnswerYet) {
  Parsed p = Parse({"\x1b[?6"});
  EXPECT_FALSE(p.done);
  EXPECT_EQ(p.keys, "");
}

// Over a slow link: the first set of queries gets no answer within its
// wait; the replies come later, are taken between diagrams, and tell the
// next diagram what the terminal shows and how long it must wait.
TEST(TerminalProbe, LateRepliesCountForTheNextDiagram) {
  TerminalProbe probe;
  std::string keys;
  SentinelSent(probe, 1000);
  EXPECT_FALSE(ProbeAnswered(probe));
  EXPECT_EQ(ProbeWaitMs(probe), 400);
  // Asked again at the next diagram, still before the first answer.
  SentinelSent(probe, 2000);
  std::string late = "\x1bP>|XTerm(379)\x1b\\\x1b[?2;0;1000;1000S\x1b[?63;1;2;4;6;9;15;16;22;28c";
  TakeProbeReplies(probe, late, 2500, keys);
  EXPECT_TRUE(ProbeAnswered(probe));
  EXPECT_EQ(ChooseProtocol(probe.graphics), PictureProtocol::Sixel);
  EXPECT_EQ(probe.graphics.sixelWidth, 1000);
  EXPECT_EQ(probe.roundTripMs, 1500);  // the first set's answer: 1.5 s
  EXPECT_EQ(ProbeWaitMs(probe), 2000);
  EXPECT_EQ(keys, "");
  // The second set's answer, sooner after it went out, sets the wait anew.
  std::string second = "\x1b[?63;1;2;4;6;9;15;16;22;28c";
  TakeProbeReplies(probe, second, 2600, keys);
  EXPECT_EQ(probe.roundTripMs, 600);
  EXPECT_EQ(ProbeWaitMs(probe), 1000);
}

TEST(TerminalProbe, TheKittyAnswerIsAwaitedByItsSentinel) {
  TerminalProbe probe;
  std::string keys;
  SentinelSent(probe, 0);
  std::string first = "\x1b[6;20;9t\x1b[?62;c";
  TakeProbeReplies(probe, first, 100, keys);
  SentinelSent(probe, 100);
  probe.kittyQueryAt = probe.sentinelsSent;
  EXPECT_TRUE(KittyQueryPending(probe));
  EXPECT_EQ(ChooseProtocol(probe.graphics), PictureProtocol::Cells);
  std::string kitty = "\x1b_Gi=31;OK\x1b\\\x1b[?62;c";
  TakeProbeReplies(probe, kitty, 180, keys);
  EXPECT_FALSE(KittyQueryPending(probe));
  EXPECT_EQ(ChooseProtocol(probe.graphics), PictureProtocol::Kitty);
  EXPECT_EQ(probe.graphics.cellHeight, 20);
  // A quick link keeps the short wait.
  EXPECT_EQ(ProbeWaitMs(probe), 400);
}

}  // namespace
}  // namespace antcalc
