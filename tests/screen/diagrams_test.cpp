// The two diagrams: pixels at the places that matter, the two layouts of the
// Yagi director rows, the text limits, and one picture hash per diagram and
// adapter class.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console/console.h"
#include "graphics/graphics_device.h"
#include "graphics/start_graphics.h"
#include "harness/picture_check.h"
#include "harness/program_run.h"
#include "parabola/parabola_diagram.h"
#include "yagi/yagi_diagram.h"

namespace antcalc::test {
namespace {

using Diagram = GraphicsTest;

void RenderParabolaOn(int adapter) {
  SetDetectedAdapter(adapter);
  RenderParabolaDiagram();
}

void RenderYagiOn(int adapter, const YagiData& data) {
  SetDetectedAdapter(adapter);
  RenderYagiDiagram(data);
}

// The text drawn at device (x, y), or nothing.
const DeviceText* TextAt(int x, int y) {
  for (const DeviceText& text : DrawnTexts())
    if (text.X == x && text.Y == y) return &text;
  return nullptr;
}

std::string CanvasTextAt(int cx, int cy) {
  const DeviceText* text = TextAt(CanvasX(cx), CanvasY(cy));
  return text ? text->Characters : "(none)";
}

TEST_F(Diagram, ParabolaOn640x200StandsAtItsCanvasCoordinates) {
  RenderParabolaOn(kCgaAdapter);
  EXPECT_EQ(Pixel(165, 97), 15) << "focal point";
  for (const int x : {161, 162, 163, 166, 167, 168, 169, 170})
    EXPECT_EQ(Pixel(x, 97), 0) << "free around the focal point at " << x;
  EXPECT_EQ(Pixel(160, 97), 15);
  EXPECT_EQ(Pixel(171, 97), 15);
  EXPECT_EQ(Pixel(165, 100), 15);
  EXPECT_EQ(Pixel(165, 99), 0);
  // The dotted axis: every fourth pixel between the axis tick (56 to 76) and
  // the left arm of the cross (151 to 160), and the last dot at 164.
  for (int x = 77; x <= 150; ++x) EXPECT_EQ(Pixel(x, 97), x % 4 == 0 ? 15 : 0) << x;
  EXPECT_EQ(Pixel(164, 97), 15);
  // The lines are one pixel wide; the line through the deepest point meets
  // the arc's leftmost point.
  EXPECT_EQ(InkIn(30, 60, 32, 80), 21);
  EXPECT_EQ(InkIn(65, 60, 67, 80), 21);
  EXPECT_EQ(Pixel(31, 96), 0) << "gap for 2Y";
  EXPECT_EQ(CanvasTextAt(24, 96), "2Y");
  EXPECT_EQ(CanvasTextAt(320, 48), "Z= Reflektor -\"Tiefe\" bei Punkt Y");
  EXPECT_EQ(CanvasTextAt(40, 168),
            "Der Ma\xE1stab ist \x81"
            "bertrieben");
  EXPECT_EQ(DrawnTexts().size(), 15u);
}

TEST_F(Diagram, ParabolaOnVgaAndHerculesScalesAndRoundsEachPoint) {
  RenderParabolaOn(kVgaAdapter);
  EXPECT_EQ(Pixel(165, 233), 14) << "focal point";
  EXPECT_EQ(Pixel(166, 233), 1);
  // The arc around (189, 233) with radii 123 and 125: leftmost at x 66, so
  // left of that line there are only the two end ticks and the axis tick.
  EXPECT_EQ(Pixel(66, 233), 14);
  EXPECT_EQ(InkIn(42, 100, 65, 380), 5 + 5 + 10);

  CloseGraphicsDevice();
  RenderParabolaOn(kHerculesAdapter);
  const int y = CanvasY(97);
  EXPECT_EQ(y, 169);
  EXPECT_EQ(Pixel(186, y), 15) << "focal point";
  // The dots between the axis tick (device 63 to 86) and the cross's left
  // arm (170 to 180), each rounded on its own; canvas 76 gives 86.
  EXPECT_EQ(CanvasX(76), 86);
  std::vector<int> dots;
  for (int x = 87; x < 170; ++x)
    if (Pixel(x, y) != 0) dots.push_back(x);
  std::vector<int> expected;
  for (int cx = 80; cx <= 148; cx += 4) expected.push_back(static_cast<int>(cx * 1.125 + 0.5));
  EXPECT_EQ(dots, expected);
  EXPECT_EQ(Pixel(185, y), 15) << "the last dot, canvas 164";
  for (const int x : {181, 182, 183, 184, 187, 188, 189, 190, 191}) EXPECT_EQ(Pixel(x, y), 0) << x;
}

TEST_F(Diagram, ParabolaWaitsForOneKeyAndReturnsInTextMode) {
  std::vector<ScreenBuffer> screens;
  ScriptFrontEnd frontEnd(ParseScript("x"), true, &screens);
  StartConsole(frontEnd);
  DrawParabolaDiagram();
  EXPECT_FALSE(GraphicsDeviceOpen());
  // Without a key it is still waiting, with the diagram open.
  EXPECT_THROW(DrawParabolaDiagram(), ScriptExhausted);
  EXPECT_TRUE(GraphicsDeviceOpen());
  StopConsole();  // the front end ends with this test
}

TEST_F(Diagram, YagiElementsStandFortyUnitsApartAndShrinkTowardsTheFront) {
  RenderYagiOn(kCgaAdapter, ExampleYagi(10));
  for (const int k : {1, 3, 10}) {
    EXPECT_EQ(Pixel(40 * k, 15 + k), 15) << "element " << k;
    EXPECT_EQ(Pixel(40 * k, 14 + k), 0) << "element " << k;
    EXPECT_EQ(Pixel(40 * k, 74 - k), 15) << "element " << k;
    EXPECT_EQ(Pixel(40 * k, 75 - k), 0) << "element " << k;
    EXPECT_EQ(Pixel(40 * k + 1, 30), 0) << "one pixel wide";
  }
  // The thick boom and radiator.
  for (const int y : {43, 44, 45}) EXPECT_EQ(Pixel(60, y), 15);
  EXPECT_EQ(Pixel(400, 45), 15);
  EXPECT_EQ(Pixel(401, 44), 0);
  for (const int x : {79, 80, 81}) EXPECT_EQ(Pixel(x, 16), 15);
  EXPECT_EQ(Pixel(80, 15), 0);
  EXPECT_EQ(CanvasTextAt(40 * 1 + 70, 77), "D1");
  EXPECT_EQ(CanvasTextAt(40 * 8 + 70, 77), "D8");
  // The blue line along the bottom edge, over the frame, under the prompt.
  EXPECT_EQ(Pixel(159, 199), 1);
  EXPECT_EQ(Pixel(461, 198), 1);
  EXPECT_EQ(Pixel(158, 199), 15);
  EXPECT_EQ(Pixel(462, 199), 15);

  CloseGraphicsDevice();
  RenderYagiOn(kHerculesAdapter, ExampleYagi(10));
  EXPECT_EQ(CanvasX(40), 45);
  EXPECT_EQ(Pixel(45, CanvasY(15) + 1), 15);
  EXPECT_EQ(Pixel(45 * 10, CanvasY(74) - 10), 15);
  EXPECT_NE(TextAt(45 * 3 + 79, CanvasY(77)), nullptr)
      << "D3 at Round(120 x 1.125) + Round(70 x 1.125)";
}

struct RowCase {
  int elements;
  int cx;
  int cy;
  const char* text;
};

// The worked example at 145 MHz; the first column's director numbers have a
// blank before them up to 8 elements and none from 9 on.
const RowCase kRows[] = {
    {3, 40, 120, "D 1 =  93.2"},
    {3, 320, 128, "(none)"},
    {8, 40, 120, "D 1 =  93.2"},
    {8, 40, 160, "D 6 =  88.3"},
    {8, 320, 128, "D 1 - D 2 =  45.5"},
    {8, 320, 160, "D 5 - D 6 =  66.6"},
    {8, 160, 104, "(none)"},
    {9, 40, 120, "D1 =  93.2"},
    {9, 40, 160, "D6 =  88.3"},
    {9, 320, 160, "D 5 - D 6 =  66.6"},
    {9, 160, 104, "D 7 =  87.3"},
    {9, 480, 104, "D 6 - D 7 =  73.3"},
    {10, 160, 112, "D 8 =  86.3"},
    {10, 480, 112, "D 7 - D 8 =  80.6"},
    {15, 160, 152, "D13 =  81.4"},
    {15, 480, 152, "D12 - D13 = 129.9"},
    {10, 40, 104, "R   = 103.0"},
    {10, 40, 112, "S   =  98.1"},
    {10, 320, 104, "R   - S   =  51.7"},
    {10, 320, 120, "S   - D 1 =  41.4"},
    {10, 200, 174, "Boom = 5.25 m"},
};

TEST_F(Diagram, YagiRowsStandInTheLayoutOfTheElementCount) {
  for (const RowCase& c : kRows) {
    RenderYagiOn(kCgaAdapter, ExampleYagi(c.elements));
    EXPECT_EQ(CanvasTextAt(c.cx, c.cy), c.text)
        << c.elements << " elements at " << c.cx << "," << c.cy;
    CloseGraphicsDevice();
  }
}

// The second column's first row on VGA, pixel for pixel as that text drawn
// alone at its canvas place.
TEST_F(Diagram, YagiDirectorSevenIsDrawnAtTheSecondColumnsCanvasPlace) {
  RenderYagiOn(kVgaAdapter, ExampleYagi(9));
  const FrameBuffer diagram = CurrentFrameBuffer();
  CloseGraphicsDevice();
  StartGraphics();
  DrawTextAt(CanvasX(160), CanvasY(104), "D 7 =  87.3");
  const FrameBuffer alone = CurrentFrameBuffer();
  const int left = CanvasX(160);
  const int top = CanvasY(104);
  int ink = 0;
  for (int y = top; y < top + 8; ++y) {
    for (int x = left; x < left + 11 * 8; ++x) {
      ASSERT_EQ(diagram.At(x, y), alone.At(x, y)) << x << "," << y;
      if (alone.At(x, y) != alone.Background) ++ink;
    }
  }
  EXPECT_GT(ink, 100);
}

TEST_F(Diagram, YagiFiguresKeepOnlyTheirFirstCharacters) {
  YagiData data = ExampleYagi(5);
  data.ReflectorLength = 12345.67;  // "12345.7" keeps 6
  data.DirectorLength[2] = 1234.5;  // keeps 5: "1234."
  data.DirectorSpacing[3] = 99999.9;
  data.BoomLength = 123456;  // 1234.56 m keeps "1234.5"
  RenderYagiOn(kCgaAdapter, data);
  EXPECT_EQ(CanvasTextAt(40, 104), "R   = 12345.");
  EXPECT_EQ(CanvasTextAt(40, 128), "D 2 = 1234.");
  EXPECT_EQ(CanvasTextAt(320, 136), "D 2 - D 3 = 99999");
  EXPECT_EQ(CanvasTextAt(200, 174), "Boom = 1234.5 m");
}

struct HashCase {
  const char* name;
  int adapter;
  bool yagi;
  std::uint64_t hash;
};

const HashCase kHashes[] = {
    {"parabola_cga", kCgaAdapter, false, 0xd65f5e975f72a32e},
    {"parabola_ega", kEgaAdapter, false, 0xd66c7c76917d6a8b},
    {"parabola_vga", kVgaAdapter, false, 0x1c73d323294bc14f},
    {"parabola_hercules", kHerculesAdapter, false, 0x3f9c257711e9af05},
    {"yagi_cga", kCgaAdapter, true, 0x255c0734aeccf44b},
    {"yagi_ega", kEgaAdapter, true, 0x95397975bf143a1c},
    {"yagi_vga", kVgaAdapter, true, 0xd826fa7c51326a4d},
    {"yagi_hercules", kHerculesAdapter, true, 0xe318f70ecc6b2374},
};

TEST_F(Diagram, PicturesMatchTheirRecordedHashes) {
  for (const HashCase& c : kHashes) {
    if (c.yagi) {
      RenderYagiOn(c.adapter, ExampleYagi(10));
    } else {
      RenderParabolaOn(c.adapter);
    }
    ExpectPictureHash(CurrentFrameBuffer(), c.hash, c.name);
    CloseGraphicsDevice();
  }
}

}  // namespace
}  // namespace antcalc::test
