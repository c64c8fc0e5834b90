// Renders the two diagrams as the VGA adapter shows them into PNG files for
// the README, with the program's own drawing code.
//
//   render_pictures OUTPUT_FOLDER
//
// writes OUTPUT_FOLDER/parabola_diagram.png and OUTPUT_FOLDER/yagi_diagram.png.
#include <fstream>
#include <iostream>
#include <string>

#include "parabola/parabola_diagram.h"
#include "platform/graphics.h"
#include "platform/png_image.h"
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

bool WritePicture(const std::string& path) {
  const std::string png = antcalc::EncodePalettePng(antcalc::CurrentFrameBuffer(), 0, 0);
  std::ofstream out(path, std::ios::binary);
  out.write(png.data(), static_cast<std::streamsize>(png.size()));
  antcalc::CloseGraphicsDevice();
  if (png.empty() || !out) {
    std::cerr << "render_pictures: cannot write " << path << "\n";
    return false;
  }
  std::cout << path << "\n";
  return true;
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
  if (!WritePicture(folder + "/parabola_diagram.png")) return 1;

  antcalc::RenderYagiDiagram(ExampleYagi());
  if (!WritePicture(folder + "/yagi_diagram.png")) return 1;
  return 0;
}
