// The diagrams' SVG as librsvg (rsvg-convert) draws it, beside the device's
// own pixels: every character cell of every text has its glyph's ink there,
// and nothing differs but the edges of arcs and slanted lines, which a vector
// renderer smooths. librsvg ignores textLength and per-character x lists, so
// text set in a font drifted out of its cells there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "graphics/font8x8.h"
#include "graphics/graphics_device.h"
#include "graphics/svg_picture.h"
#include "harness/picture_check.h"
#include "harness/png_reading.h"
#include "parabola/parabola_diagram.h"
#include "yagi/yagi_diagram.h"

namespace antcalc::test {
namespace {

struct Case {
  const char* name;
  int adapter;
  std::function<void()> render;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

// Colours this close are the same colour; smoothing mixes far more.
bool Near(const Rgb& a, const Rgb& b) {
  return std::abs(a.Red - b.Red) <= 48 && std::abs(a.Green - b.Green) <= 48 &&
         std::abs(a.Blue - b.Blue) <= 48;
}

// Whether a line, arc or pixel of the picture lies within a pixel of (x, y).
bool NearStroke(const FrameBuffer& lines, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int px = x + dx, py = y + dy;
      if (px >= 0 && py >= 0 && px < lines.Width && py < lines.Height &&
          lines.At(px, py) != lines.Background)
        return true;
    }
  return false;
}

class DiagramSvg : public GraphicsTest, public ::testing::WithParamInterface<Case> {};

TEST_P(DiagramSvg, LibrsvgDrawsEachTextInItsCells) {
  if (std::system("command -v rsvg-convert >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "SKIP: rsvg-convert not found (Debian package librsvg2-bin)";
  SetDetectedAdapter(GetParam().adapter);
  GetParam().render();
  const Picture& picture = CurrentPicture();
  const FrameBuffer& frame = picture.frame;

  std::string made = ::testing::TempDir() + "antcalc-svg-XXXXXX";
  ASSERT_NE(mkdtemp(made.data()), nullptr);
  const std::filesystem::path folder = made;
  const std::filesystem::path svg = folder / (std::string(GetParam().name) + ".svg");
  const std::filesystem::path png = folder / (std::string(GetParam().name) + "-rsvg.png");
  std::ofstream(svg, std::ios::binary) << PictureSvg(picture);
  const std::string command = "rsvg-convert -w " + std::to_string(frame.Width) + " -h " +
                              std::to_string(frame.Height) + " -o '" + png.string() + "' '" +
                              svg.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const RgbPixels drawn = ReadPngFile(png);
  ASSERT_EQ(drawn.width, frame.Width);
  ASSERT_EQ(drawn.height, frame.Height);
  const std::string where = "; the SVG is " + svg.string() + ", librsvg's picture " + png.string();

  // Each non-blank cell: the glyph's pixels in the text's colour, mostly, in
  // librsvg's picture as on the device.
  for (const DeviceText& text : picture.texts) {
    const int cell = 8 * text.Size;
    const Rgb color = frame.Palette[text.Color & 15];
    std::string missing;
    for (std::size_t i = 0; i < text.Characters.size(); ++i) {
      const Glyph8x8& glyph = kFont8x8[static_cast<unsigned char>(text.Characters[i])];
      const int left = text.X + cell * static_cast<int>(i);
      int glyphPixels = 0, device = 0, librsvg = 0;
      for (int y = text.Y; y < std::min(text.Y + cell, frame.Height); ++y)
        for (int x = left; x < std::min(left + cell, frame.Width); ++x) {
          const int row = (y - text.Y) / text.Size, column = (x - left) / text.Size;
          if ((glyph[static_cast<std::size_t>(row)] & (0x80 >> column)) == 0) continue;
          ++glyphPixels;
          device += frame.Palette[frame.At(x, y) & 15] == color;
          librsvg += Near(drawn.At(x, y), color);
        }
      ASSERT_EQ(device, glyphPixels) << "the device's \"" << text.Characters << "\" cell " << i;
      if (4 * librsvg < 3 * glyphPixels)
        missing += " " + std::to_string(i) + " (" + std::to_string(librsvg) + " of " +
                   std::to_string(glyphPixels) + ")";
    }
    EXPECT_TRUE(missing.empty()) << "\"" << text.Characters << "\" at " << text.X << ", " << text.Y
                                 << ": cells without their ink:" << missing << where;
  }

  // Elsewhere the pictures agree but where a stroke's edge is smoothed: no
  // text ink outside its cells, no cell's ink missing, no line moved.
  int differing = 0;
  std::string first;
  for (int y = 0; y < frame.Height; ++y)
    for (int x = 0; x < frame.Width; ++x) {
      if (Near(drawn.At(x, y), frame.Palette[frame.At(x, y) & 15]) ||
          NearStroke(picture.lines, x, y))
        continue;
      if (differing++ == 0) first = std::to_string(x) + ", " + std::to_string(y);
    }
  EXPECT_EQ(differing, 0) << "pixels differ away from the strokes, the first at " << first << where;
  if (!HasFailure()) std::filesystem::remove_all(folder);
}

void DishFile() {
  RenderParabolaDiagram(KeyPrompt::Omitted);
}
void DishScreen() {
  RenderParabolaDiagram(KeyPrompt::Shown);
}
void Yagi10File() {
  RenderYagiDiagram(ExampleYagi(10), KeyPrompt::Omitted);
}
void Yagi15Screen() {
  RenderYagiDiagram(ExampleYagi(15), KeyPrompt::Shown);
}

INSTANTIATE_TEST_SUITE_P(Diagrams, DiagramSvg,
                         ::testing::Values(Case{"DishVgaFile", kVgaAdapter, DishFile},
                                           Case{"DishCgaScreen", kCgaAdapter, DishScreen},
                                           Case{"Yagi10VgaFile", kVgaAdapter, Yagi10File},
                                           Case{"Yagi15EgaScreen", kEgaAdapter, Yagi15Screen}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace antcalc::test
