// The graphics device: adapters and modes, the drawing state, the raster
// primitives and clipping at the screen edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <set>
#include <utility>

#include "graphics/font8x8.h"
#include "graphics/graphics_device.h"
#include "harness/picture_check.h"

namespace antcalc::test {
namespace {

using Device = GraphicsTest;

struct ModeCase {
  int adapter;
  int mode;  // -1: the adapter's default mode
  int width;
  int height;
};

// Every adapter the start-up table names, in the mode it uses there.
const ModeCase kModes[] = {
    {kCgaAdapter, kCgaMode640x200, 640, 200},
    {kMcgaAdapter, kCgaMode640x200, 640, 200},
    {kAtt400Adapter, kCgaMode640x200, 640, 200},
    {kEgaAdapter, kEgaMode640x350, 640, 350},
    {kEgaMonoAdapter, kEgaMonoMode640x350, 640, 350},
    {kVgaAdapter, kVgaMode640x480, 640, 480},
    {kHerculesAdapter, -1, 720, 348},
    {kPc3270Adapter, -1, 720, 350},
};

TEST_F(Device, EveryAdapterOpensByDetectionWithItsModes) {
  for (const ModeCase& c : kModes) {
    SetDetectedAdapter(c.adapter);
    int adapter = 0;
    int mode = -1;
    OpenGraphicsDevice(adapter, mode, "");
    EXPECT_EQ(adapter, c.adapter);
    EXPECT_TRUE(GraphicsDeviceOpen());
    if (c.mode >= 0) SelectGraphicsMode(c.mode);
    EXPECT_EQ(DeviceMaxX(), c.width - 1) << "adapter " << c.adapter;
    EXPECT_EQ(DeviceMaxY(), c.height - 1) << "adapter " << c.adapter;
    EXPECT_EQ(CurrentFrameBuffer().Pixels.size(), static_cast<std::size_t>(c.width * c.height));
    CloseGraphicsDevice();
    EXPECT_FALSE(GraphicsDeviceOpen());
  }
}

TEST_F(Device, AnAdapterOpenedByItsCodeStartsInItsHighestResolution) {
  Open(kVgaAdapter);
  EXPECT_EQ(DeviceMaxY(), 479);
  Open(kCgaAdapter);
  EXPECT_EQ(DeviceMaxX(), 639);
  EXPECT_EQ(DeviceMaxY(), 199);
  SelectGraphicsMode(0);
  EXPECT_EQ(DeviceMaxX(), 319);
}

TEST_F(Device, FailedDetectionLeavesTheDeviceClosedWithANegativeCode) {
  for (const auto& [detected, reported] :
       {std::pair{-3, -3}, std::pair{11, kAdapterNotFound}, std::pair{-1, -1}}) {
    SetDetectedAdapter(detected);
    int adapter = 0;
    int mode = 0;
    OpenGraphicsDevice(adapter, mode, "");
    EXPECT_EQ(adapter, reported);
    EXPECT_FALSE(GraphicsDeviceOpen());
  }
}

TEST_F(Device, DrawingWhileClosedChangesNothing) {
  Open(kCgaAdapter, kCgaMode640x200);
  CloseGraphicsDevice();
  DrawLine(0, 0, 100, 100);
  PlotPixel(5, 5, 15);
  DrawTextAt(0, 0, "X");
  EXPECT_EQ(InkIn(0, 0, 639, 199), 0);
}

TEST_F(Device, OpeningAndModeChangesResetTheDrawingState) {
  for (const bool byModeChange : {false, true}) {
    Open(kEgaAdapter);
    SetDrawingColor(3);
    SetBackgroundColor(4);
    SetLineWidth(kSolidLine, 0, kThickWidth);
    SetTextSize(kDefaultFont, kHorizontalText, 2);
    DrawLine(0, 10, 100, 10);
    if (byModeChange) {
      SelectGraphicsMode(kEgaMode640x350);
    } else {
      Open(kEgaAdapter);
    }
    EXPECT_EQ(CurrentFrameBuffer().Background, 0);
    EXPECT_EQ(InkIn(0, 0, 639, 349), 0) << "screen cleared";
    DrawLine(0, 100, 100, 100);
    EXPECT_EQ(Pixel(50, 100), 15) << "highest colour";
    EXPECT_EQ(InkIn(0, 99, 100, 101), 101) << "one pixel wide";
    DrawTextAt(300, 200, "█");
    EXPECT_EQ(InkIn(300, 200, 320, 220), 64) << "8 x 8 cell at size 1";
  }
}

TEST_F(Device, ANewBackgroundColourShowsEverywhereButOnTheDrawing) {
  Open(kVgaAdapter);
  DrawLine(10, 10, 20, 10);
  SetBackgroundColor(1);
  EXPECT_EQ(CurrentFrameBuffer().Background, 1);
  EXPECT_EQ(Pixel(0, 0), 1);
  EXPECT_EQ(Pixel(639, 479), 1);
  EXPECT_EQ(Pixel(15, 10), 15);
  SetDrawingColor(14);
  DrawLine(10, 20, 20, 20);
  EXPECT_EQ(Pixel(15, 20), 14);
}

TEST_F(Device, AModeTheAdapterLacksIsIgnored) {
  Open(kHerculesAdapter);
  DrawLine(0, 0, 10, 0);
  SelectGraphicsMode(2);
  EXPECT_EQ(DeviceMaxX(), 719);
  EXPECT_EQ(Pixel(5, 0), 15) << "picture kept";
}

// Bresenham: one pixel per step along the main direction, each the nearest
// to the true line, both ends included.
TEST_F(Device, LinesAreTheNearestPixelsToTheTrueLine) {
  const int lines[][4] = {
      {0, 0, 37, 11}, {100, 5, 90, 60}, {50, 50, 10, 47}, {5, 90, 5, 80}, {30, 30, 30, 30}};
  for (const auto& l : lines) {
    Open(kCgaAdapter, kCgaMode640x200);
    DrawLine(l[0], l[1], l[2], l[3]);
    const int dx = l[2] - l[0];
    const int dy = l[3] - l[1];
    const int steps = std::max(std::abs(dx), std::abs(dy));
    EXPECT_EQ(InkIn(0, 0, 639, 199), steps + 1);
    EXPECT_EQ(Pixel(l[0], l[1]), 15);
    EXPECT_EQ(Pixel(l[2], l[3]), 15);
    for (int s = 0; s <= steps && steps > 0; ++s) {
      // The nearest pixel across the main direction, at this step.
      if (std::abs(dx) >= std::abs(dy)) {
        const int x = l[0] + (dx > 0 ? s : -s);
        const double y = l[1] + dy * static_cast<double>(s) / std::abs(dx);
        const int near = static_cast<int>(std::lround(y));
        const bool set = Pixel(x, near) == 15 ||
                         (std::abs(y - near) == 0.5 && Pixel(x, near + (y < near ? -1 : 1)) == 15);
        EXPECT_TRUE(set) << "line " << l[0] << "," << l[1] << " step " << s;
      } else {
        const int y = l[1] + (dy > 0 ? s : -s);
        const double x = l[0] + dx * static_cast<double>(s) / std::abs(dy);
        const int near = static_cast<int>(std::lround(x));
        const bool set = Pixel(near, y) == 15 ||
                         (std::abs(x - near) == 0.5 && Pixel(near + (x < near ? -1 : 1), y) == 15);
        EXPECT_TRUE(set) << "line " << l[0] << "," << l[1] << " step " << s;
      }
    }
  }
}

TEST_F(Device, ThickLinesAddARowAboveAndBelowOrAColumnLeftAndRight) {
  Open(kCgaAdapter, kCgaMode640x200);
  SetLineWidth(kSolidLine, 0, kThickWidth);
  DrawLine(10, 50, 30, 54);  // mostly horizontal
  for (const int y : {49, 50, 51}) EXPECT_EQ(Pixel(10, y), 15) << y;
  for (const int y : {53, 54, 55}) EXPECT_EQ(Pixel(30, y), 15) << y;
  EXPECT_EQ(Pixel(10, 48), 0);
  EXPECT_EQ(Pixel(10, 52), 0);
  EXPECT_EQ(Pixel(9, 50), 0);
  EXPECT_EQ(InkIn(0, 0, 639, 199), 3 * 21);

  Open(kCgaAdapter, kCgaMode640x200);
  SetLineWidth(kSolidLine, 0, kThickWidth);
  DrawLine(100, 20, 102, 40);  // mostly vertical
  for (const int x : {99, 100, 101}) EXPECT_EQ(Pixel(x, 20), 15) << x;
  EXPECT_EQ(Pixel(100, 19), 0);
  EXPECT_EQ(Pixel(100, 21), 15);
  EXPECT_EQ(Pixel(98, 20), 0);
  EXPECT_EQ(InkIn(0, 0, 639, 199), 3 * 21);
}

TEST_F(Device, RectanglesAreFourLines) {
  Open(kCgaAdapter, kCgaMode640x200);
  DrawRectangle(10, 20, 50, 40);
  EXPECT_EQ(InkIn(10, 20, 50, 40), 2 * 41 + 2 * 19);
  EXPECT_EQ(InkIn(11, 21, 49, 39), 0);
}

TEST_F(Device, ClippingDropsWhatLiesOffTheScreen) {
  Open(kCgaAdapter, kCgaMode640x200);
  DrawLine(-10, 5, 10, 5);
  EXPECT_EQ(InkIn(0, 5, 639, 5), 11);
  PlotPixel(-1, 0, 15);
  PlotPixel(640, 0, 15);
  PlotPixel(0, 200, 15);
  EXPECT_EQ(InkIn(0, 0, 639, 199), 11);
  // A thick frame along the edges keeps its two inner rows and columns.
  Open(kCgaAdapter, kCgaMode640x200);
  SetLineWidth(kSolidLine, 0, kThickWidth);
  DrawRectangle(0, 0, 639, 199);
  EXPECT_EQ(Pixel(1, 1), 15);
  EXPECT_EQ(Pixel(638, 198), 15);
  EXPECT_EQ(Pixel(2, 2), 0);
  EXPECT_EQ(Pixel(637, 197), 0);
  // Far-off lines are drawn without harm.
  DrawLine(-100000, 100, 100000, 100);
  EXPECT_EQ(InkIn(0, 100, 639, 100), 640);
}

// The set of pixels an arc leaves on an empty 640 x 200 screen.
std::set<std::pair<int, int>> ArcPixels(int cx, int cy, int start, int end, int rx, int ry) {
  int adapter = kCgaAdapter;
  int mode = 0;
  OpenGraphicsDevice(adapter, mode, "");
  DrawEllipseArc(cx, cy, start, end, rx, ry);
  std::set<std::pair<int, int>> pixels;
  const FrameBuffer& picture = CurrentFrameBuffer();
  for (int y = 0; y < picture.Height; ++y)
    for (int x = 0; x < picture.Width; ++x)
      if (picture.At(x, y) != 0) pixels.insert({x, y});
  return pixels;
}

TEST_F(Device, TheReflectorArcHasItsLeftmostPointOnTheAxisAndEndsNearItsTicks) {
  const auto pixels = ArcPixels(189, 97, 110, 250, 123, 52);
  ASSERT_FALSE(pixels.empty());
  EXPECT_EQ(pixels.begin()->first, 66);
  EXPECT_TRUE(pixels.count({66, 97}));
  // The ends at 110 and 250 degrees lie at (189 + 123 cos 110, 97 -+ 52 sin 110),
  // about (146.9, 48.1) and (146.9, 145.9): the top and bottom pixels.
  // The end pixels: the outermost of the top and of the bottom row.
  const auto [topX, topY] = *std::min_element(pixels.begin(), pixels.end(), [](auto& a, auto& b) {
    return a.second != b.second ? a.second < b.second : a.first > b.first;
  });
  const auto [bottomX, bottomY] =
      *std::max_element(pixels.begin(), pixels.end(), [](auto& a, auto& b) {
        return a.second != b.second ? a.second < b.second : a.first < b.first;
      });
  EXPECT_LE(std::abs(topX - 147), 1);
  EXPECT_LE(std::abs(topY - 48), 1);
  EXPECT_LE(std::abs(bottomX - 147), 1);
  EXPECT_LE(std::abs(bottomY - 146), 1);
  // Every pixel lies on the ellipse to within a pixel.
  for (const auto& [x, y] : pixels) {
    const double u = (x - 189) / 123.0;
    const double v = (y - 97) / 52.0;
    const double r = std::sqrt(u * u + v * v);
    EXPECT_LE(std::abs(r - 1) * 52, 1.0) << x << "," << y;
    EXPECT_LT(x, 189);
  }
}

TEST_F(Device, ArcsRunCounterClockwiseFromStartToEnd) {
  // 0 is right, 90 up, 180 left, 270 down.
  const auto upperRight = ArcPixels(300, 100, 0, 90, 80, 40);
  EXPECT_TRUE(upperRight.count({380, 100}));
  EXPECT_TRUE(upperRight.count({300, 60}));
  EXPECT_FALSE(upperRight.count({220, 100}));
  EXPECT_FALSE(upperRight.count({300, 140}));
  for (const auto& [x, y] : upperRight) {
    EXPECT_GE(x, 300);
    EXPECT_LE(y, 100);
  }
  // Through 0 degrees: from 300 round to 60.
  const auto acrossZero = ArcPixels(300, 100, 300, 60, 80, 40);
  EXPECT_TRUE(acrossZero.count({380, 100}));
  for (const auto& [x, y] : acrossZero) EXPECT_GT(x, 300);
  // The whole ellipse meets its four extreme points.
  const auto whole = ArcPixels(300, 100, 0, 360, 80, 40);
  for (const auto& p :
       std::initializer_list<std::pair<int, int>>{{380, 100}, {220, 100}, {300, 60}, {300, 140}})
    EXPECT_TRUE(whole.count(p)) << p.first << "," << p.second;
  // A flat ellipse is a line.
  EXPECT_EQ(ArcPixels(300, 100, 0, 360, 0, 10).size(), 21u);
  EXPECT_EQ(ArcPixels(300, 100, 0, 360, 10, 0).size(), 21u);
}

TEST_F(Device, ThickArcsWidenAcrossTheCurve) {
  int adapter = kCgaAdapter;
  int mode = 0;
  OpenGraphicsDevice(adapter, mode, "");
  SetLineWidth(kSolidLine, 0, kThickWidth);
  DrawEllipseArc(300, 100, 0, 360, 80, 40);
  for (const int x : {379, 380, 381}) EXPECT_EQ(Pixel(x, 100), 15) << x;
  for (const int y : {59, 60, 61}) EXPECT_EQ(Pixel(300, y), 15) << y;
  EXPECT_EQ(Pixel(382, 100), 0);
  EXPECT_EQ(Pixel(300, 58), 0);
}

// The pixels of a cell as the font has them at `size`.
void ExpectGlyph(int left, int top, unsigned char code, int size, std::uint8_t color) {
  for (int y = 0; y < 8 * size; ++y) {
    for (int x = 0; x < 8 * size; ++x) {
      const bool set = (kFont8x8[code][y / size] & (0x80 >> (x / size))) != 0;
      ASSERT_EQ(CurrentFrameBuffer().At(left + x, top + y), set ? color : 0)
          << "code " << int{code} << " size " << size << " at " << x << "," << y;
    }
  }
}

TEST_F(Device, TextIsCodePage437GlyphsInCellsOfEightOrSixteenPixels) {
  Open(kVgaAdapter);
  SetDrawingColor(14);
  DrawTextAt(100, 50, "äß");
  ExpectGlyph(100, 50, 0x84, 1, 14);
  ExpectGlyph(108, 50, 0xE1, 1, 14);
  SetTextSize(kDefaultFont, kHorizontalText, 2);
  DrawTextAt(100, 100, "Ü╔");
  ExpectGlyph(100, 100, 0x9A, 2, 14);
  ExpectGlyph(116, 100, 0xC9, 2, 14);
  ASSERT_EQ(DrawnTexts().size(), 2u);
  EXPECT_EQ(DrawnTexts()[1].Characters, "\x9A\xC9");
  EXPECT_EQ(DrawnTexts()[1].Size, 2);
  EXPECT_EQ(DrawnTexts()[1].X, 100);
}

TEST_F(Device, TextPastTheScreenEdgeIsCutThere) {
  Open(kCgaAdapter, kCgaMode640x200);
  SetTextSize(kDefaultFont, kHorizontalText, 2);
  DrawTextAt(632, 193, "██");  // full blocks: 16 x 16 each
  EXPECT_EQ(InkIn(632, 193, 639, 199), 8 * 7);
  EXPECT_EQ(InkIn(0, 0, 639, 192), 0);
}

TEST_F(Device, TheFontHasTheGermanLettersAndTheBoxCharacters) {
  // A few shapes the screens depend on: the double-line corner and the
  // umlaut dots, which no other code shares.
  EXPECT_EQ(kFont8x8[0xC9], (Glyph8x8{0x00, 0x00, 0x3F, 0x30, 0x37, 0x36, 0x36, 0x36}));
  EXPECT_EQ(kFont8x8[0xCD], (Glyph8x8{0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x00}));
  EXPECT_EQ(kFont8x8[0x84][0], 0xC6);  // ä: the two dots
  EXPECT_EQ(kFont8x8[0x94][0], 0xC6);  // ö
  EXPECT_EQ(kFont8x8['A'], (Glyph8x8{0x38, 0x6C, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0x00}));
  EXPECT_EQ(kFont8x8[' '], Glyph8x8{});
  std::set<Glyph8x8> distinct(kFont8x8.begin() + 1, kFont8x8.end());
  // Only 0xFF (no-break space) looks like the blank.
  EXPECT_EQ(distinct.size(), 254u);
}

}  // namespace
}  // namespace antcalc::test
