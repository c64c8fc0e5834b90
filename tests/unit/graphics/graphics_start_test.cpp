// Graphics start-up: mode, scale factors, colours and frame per adapter, and
// the rounding of canvas coordinates to device pixels.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "graphics/graphics_device.h"
#include "graphics/start_graphics.h"
#include "harness/picture_check.h"

namespace antcalc::test {
namespace {

using StartUp = GraphicsTest;

struct AdapterRow {
  int adapter;
  int width;
  int height;
  double xScale;
  double yScale;
  int background;
  int drawColor;
};

const AdapterRow kRows[] = {
    {kCgaAdapter, 640, 200, 1.0, 1.0, 0, 15},
    {kMcgaAdapter, 640, 200, 1.0, 1.0, 0, 15},
    {kAtt400Adapter, 640, 200, 1.0, 1.0, 0, 15},
    {kEgaAdapter, 640, 350, 1.0, 1.75, 1, 14},
    {kEgaMonoAdapter, 640, 350, 1.0, 1.75, 0, 15},
    {kVgaAdapter, 640, 480, 1.0, 2.4, 1, 14},
    {kHerculesAdapter, 720, 348, 1.125, 1.74, 0, 15},
    {kPc3270Adapter, 720, 350, 1.125, 1.75, 0, 15},
};

TEST_F(StartUp, EachAdapterGetsItsModeScalesColoursAndAThickFrame) {
  for (const AdapterRow& row : kRows) {
    SCOPED_TRACE(row.adapter);
    SetDetectedAdapter(row.adapter);
    StartGraphics();
    ASSERT_TRUE(GraphicsDeviceOpen());
    ASSERT_EQ(DeviceMaxX(), row.width - 1);
    ASSERT_EQ(DeviceMaxY(), row.height - 1);
    EXPECT_EQ(XScale, row.xScale);
    EXPECT_EQ(YScale, row.yScale);
    EXPECT_EQ(XScale, row.width / 640.0);
    EXPECT_EQ(YScale, row.height / 200.0);
    EXPECT_EQ(DrawColor, row.drawColor);
    EXPECT_EQ(CurrentFrameBuffer().Background, row.background);
    // The frame: the edge row and column and the one inside them, in DrawColor.
    const int maxX = row.width - 1;
    const int maxY = row.height - 1;
    for (const auto& [x, y] : std::initializer_list<std::pair<int, int>>{{0, 0},
                                                                         {1, 1},
                                                                         {maxX, maxY},
                                                                         {maxX - 1, maxY - 1},
                                                                         {row.width / 2, 0},
                                                                         {row.width / 2, maxY - 1},
                                                                         {0, row.height / 2}})
      EXPECT_EQ(Pixel(x, y), row.drawColor) << x << "," << y;
    EXPECT_EQ(Pixel(2, 2), row.background);
    EXPECT_EQ(InkIn(2, 2, maxX - 2, maxY - 2), 0);
    // What is drawn next is drawn in DrawColor with thick lines.
    DrawLine(100, 100, 200, 100);
    for (const int y : {99, 100, 101}) EXPECT_EQ(Pixel(150, y), row.drawColor);
    CloseGraphicsDevice();
  }
}

TEST_F(StartUp, OnA640x200ScreenEveryCanvasPointIsItself) {
  SetDetectedAdapter(kCgaAdapter);
  StartGraphics();
  for (int c = 0; c <= ReferenceCanvas.Width; ++c) ASSERT_EQ(CanvasX(c), c);
  for (int c = 0; c <= ReferenceCanvas.Height; ++c) ASSERT_EQ(CanvasY(c), c);
}

struct Rounding {
  int adapter;
  bool across;  // x with XScale, else y with YScale
  double canvas;
  int device;
};

// Halves round away from zero, also where the scale has no exact binary form.
const Rounding kRoundings[] = {
    {kHerculesAdapter, true, 36, 41},                                       // 40.5
    {kHerculesAdapter, true, 189, 213},                                     // 212.625
    {kHerculesAdapter, true, 76, 86},                                       // 85.5
    {kHerculesAdapter, true, -36, -41}, {kHerculesAdapter, false, 25, 44},  // 43.5 with 1.74
    {kHerculesAdapter, false, 97, 169}, {kEgaAdapter, false, 74, 130},      // 129.5
    {kEgaAdapter, false, 2, 4},                                             // 3.5
    {kVgaAdapter, false, 193, 463},                                         // 463.2
    {kVgaAdapter, false, 52, 125},                                          // 124.8
    {kPc3270Adapter, false, 74, 130},
};

TEST_F(StartUp, CanvasCoordinatesRoundHalvesAwayFromZero) {
  for (const Rounding& r : kRoundings) {
    SetDetectedAdapter(r.adapter);
    StartGraphics();
    EXPECT_EQ(r.across ? CanvasX(r.canvas) : CanvasY(r.canvas), r.device)
        << "adapter " << r.adapter << " canvas " << r.canvas;
  }
}

// Adapters without a row keep what the last listed start-up set.
TEST_F(StartUp, UnlistedAdaptersAndFailedOpeningsLeaveScalesAndColourAlone) {
  for (const int unlisted : {int{kEga64Adapter}, int{kIbm8514Adapter}, -2}) {
    SCOPED_TRACE(unlisted);
    SetDetectedAdapter(kEgaAdapter);
    StartGraphics();
    SetDetectedAdapter(unlisted);
    StartGraphics();
    EXPECT_EQ(XScale, 1.0);
    EXPECT_EQ(YScale, 1.75);
    EXPECT_EQ(DrawColor, 14);
    if (unlisted > 0) {
      // Opened in its default mode, framed in the colour that was kept.
      ASSERT_TRUE(GraphicsDeviceOpen());
      EXPECT_EQ(Pixel(0, 0), 14);
      EXPECT_EQ(Pixel(DeviceMaxX(), DeviceMaxY()), 14);
    } else {
      EXPECT_FALSE(GraphicsDeviceOpen());
    }
  }
}

TEST_F(StartUp, ASecondStartBeginsAfreshWithTextSizeOne) {
  SetDetectedAdapter(kVgaAdapter);
  StartGraphics();
  SetTextSize(kDefaultFont, kHorizontalText, 2);
  SetDrawingColor(1);
  CloseGraphicsDevice();
  StartGraphics();
  EXPECT_EQ(InkIn(2, 2, 637, 477), 0);
  DrawTextAt(100, 100, "█");
  EXPECT_EQ(InkIn(100, 100, 120, 120), 64);
  EXPECT_EQ(Pixel(100, 100), 14);
}

}  // namespace
}  // namespace antcalc::test
