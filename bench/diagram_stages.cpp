#include "diagram_stages.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "graphics/graphics_device.h"
#include "graphics/picture_scaling.h"
#include "graphics/png_image.h"
#include "parabola/parabola_diagram.h"
#include "terminal/picture_encoding.h"

namespace antcalc::bench {

namespace {

constexpr int kRuns = 21;

struct Size {
  int width, height;
};
// What the diagram bench's terminals are sent: kitty's whole area, sixel's
// at most 1000 x 620.
constexpr Size kSizes[] = {{800, 480}, {800, 500}, {1000, 620}, {1600, 1025}, {2400, 1550}};

template <typename Work>
double MedianMs(Work work) {
  std::vector<double> ms;
  for (int i = 0; i < kRuns; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
  }
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

}  // namespace

void RunDiagramStages(bool coldOnly) {
  SetDetectedAdapter(kVgaAdapter);
  {
    const auto start = std::chrono::steady_clock::now();
    RenderParabolaDiagram();
    std::optional<FrameBuffer> image = ScalePicture(CurrentPicture(), 800, 500);
    const auto scaled = std::chrono::steady_clock::now();
    const std::string png = EncodePalettePng(*image, 0, 0);
    const auto end = std::chrono::steady_clock::now();
    CloseGraphicsDevice();
    std::printf(
        "\nthe dish diagram the first time in a process: drawn and scaled to 800 x 500\n"
        "in %.2f ms, its PNG in %.2f ms\n",
        std::chrono::duration<double, std::milli>(scaled - start).count(),
        std::chrono::duration<double, std::milli>(end - scaled).count());
  }
  if (coldOnly) return;
  const double draw = MedianMs([] {
    RenderParabolaDiagram();
    CloseGraphicsDevice();
  });
  RenderParabolaDiagram();
  const Picture& picture = CurrentPicture();
  std::printf("\nits stages in-process afterwards, %d runs each, median\n\n", kRuns);
  std::printf("drawing it on the graphics device (640 x 480)  %6.2f ms\n\n", draw);
  std::printf("%12s %10s %10s %10s %10s\n", "pixels", "scale", "sixel", "png", "kitty");
  for (const Size size : kSizes) {
    std::optional<FrameBuffer> image;
    const double scale = MedianMs([&] { image = ScalePicture(picture, size.width, size.height); });
    if (!image) continue;
    std::string png;
    const double sixel = MedianMs([&] { (void)EncodeSixel(*image); });
    const double pngMs = MedianMs([&] { png = EncodePalettePng(*image, 0, 0); });
    const double kitty = MedianMs([&] { (void)KittyShowImage(png, 80, 24, 1); });
    std::printf("%5d x %-4d %7.2f ms %7.2f ms %7.2f ms %7.2f ms\n", size.width, size.height, scale,
                sixel, pngMs, kitty);
  }
  CloseGraphicsDevice();
}

}  // namespace antcalc::bench
