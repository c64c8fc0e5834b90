// Renders the README pictures with the program's own drawing code: the two
// diagrams as the VGA adapter shows them and as a terminal with small and
// with large character cells gets them, and three text screens of the
// program run on a script of keys, in the 8 x 8 font with its rows doubled.
//
//   render_pictures OUTPUT_FOLDER
//
// writes parabola_diagram.png, yagi_diagram.png, their _6x13 and _16x32
// forms, main_menu.png, parabola_table.png and yagi_results.png into
// OUTPUT_FOLDER.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "app/main_program.h"
#include "graphics/font8x8.h"
#include "graphics/graphics_device.h"
#include "graphics/picture_scaling.h"
#include "graphics/png_image.h"
#include "harness/script_front_end.h"
#include "parabola/parabola_diagram.h"
#include "terminal/picture_display.h"
#include "yagi/yagi_compute.h"
#include "yagi/yagi_data.h"
#include "yagi/yagi_diagram.h"

namespace {

// The worked example of the Yagi calculator: 145 MHz and 10 elements.
antcalc::YagiData ExampleYagi() {
  antcalc::YagiData data;
  data.Frequency = 145;
  data.ElementCount = 10;
  antcalc::ComputeYagi(data);
  return data;
}

bool WritePng(const std::string& path, const std::string& png) {
  std::ofstream out(path, std::ios::binary);
  out.write(png.data(), static_cast<std::streamsize>(png.size()));
  if (png.empty() || !out) {
    std::cerr << "render_pictures: cannot write " << path << "\n";
    return false;
  }
  std::cout << path << "\n";
  return true;
}

// The cell sizes of the pictures as sent: xterm's default font, and a large
// one.
constexpr antcalc::CellPixels kSmallCell{6, 13}, kLargeCell{16, 32};

// The open diagram as a terminal with `cell` pixel cells is sent it, over 80
// x 24 cells.
bool WriteSentPicture(const std::string& path, antcalc::CellPixels cell) {
  const antcalc::ImageSize size =
      antcalc::FitImage(antcalc::kScreenColumns, antcalc::kScreenRows - 1, cell, 0, 0);
  const std::optional<antcalc::FrameBuffer> image =
      antcalc::ScalePicture(antcalc::CurrentPicture(), size.width, size.height);
  if (!image) {
    std::cerr << "render_pictures: no legible picture at " << cell.width << " x " << cell.height
              << "\n";
    return false;
  }
  return WritePng(path, antcalc::EncodePalettePng(*image, 0, 0));
}

// The open diagram at the device's pixels and as sent; closes the device.
bool WritePictures(const std::string& folder, const std::string& name) {
  const std::string png = antcalc::EncodePalettePng(antcalc::CurrentFrameBuffer(), 0, 0);
  const bool ok = WritePng(folder + "/" + name + ".png", png) &&
                  WriteSentPicture(folder + "/" + name + "_6x13.png", kSmallCell) &&
                  WriteSentPicture(folder + "/" + name + "_16x32.png", kLargeCell);
  antcalc::CloseGraphicsDevice();
  return ok;
}

// A text screen as a VGA text mode shows it: 8 x 16 pixels a cell.
antcalc::FrameBuffer RenderTextScreen(const antcalc::ScreenBuffer& screen) {
  antcalc::FrameBuffer picture = antcalc::MakeFrameBuffer(640, 400, 0);
  for (int row = 0; row < antcalc::kScreenRows; ++row)
    for (int column = 0; column < antcalc::kScreenColumns; ++column) {
      const antcalc::Cell& cell = screen.At(column, row);
      const antcalc::Glyph8x8& glyph = antcalc::kFont8x8[cell.character];
      const auto foreground = static_cast<std::uint8_t>(cell.attribute & 0x0F);
      const auto background = static_cast<std::uint8_t>((cell.attribute >> 4) & 0x07);
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) {
          bool on = (glyph[static_cast<std::size_t>(y / 2)] >> (7 - x)) & 1;
          antcalc::SetPixel(picture, column * 8 + x, row * 16 + y, on ? foreground : background);
        }
    }
  return picture;
}

// The screen at the last wait for a key of the program run on `script`.
bool WriteScreen(const std::string& path, std::string_view script) {
  std::vector<antcalc::ScreenBuffer> screens;
  antcalc::ScriptFrontEnd frontEnd(antcalc::ParseKeyScript(script), true, &screens);
  try {
    antcalc::RunAntcalc(frontEnd);
  } catch (antcalc::ScriptExhausted&) {
  }
  if (screens.empty()) return false;
  return WritePng(path, antcalc::EncodePalettePng(RenderTextScreen(screens.back()), 0, 0));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: render_pictures OUTPUT_FOLDER\n";
    return 2;
  }
  const std::string folder = argv[1];
  antcalc::SetDetectedAdapter(antcalc::kVgaAdapter);

  antcalc::RenderParabolaDiagram();
  if (!WritePictures(folder, "parabola_diagram")) return 1;

  antcalc::RenderYagiDiagram(ExampleYagi());
  if (!WritePictures(folder, "yagi_diagram")) return 1;

  if (!WriteScreen(folder + "/main_menu.png", "")) return 1;
  if (!WriteScreen(folder + "/parabola_table.png", "1\r 0.5\r0.5\r1296\rS\r")) return 1;
  if (!WriteScreen(folder + "/yagi_results.png", "2\r 145\r10\r")) return 1;
  return 0;
}
