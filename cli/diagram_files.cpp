#include "cli/diagram_files.h"

#include "cli/output_file.h"
#include "graphics/graphics_device.h"
#include "graphics/png_image.h"
#include "graphics/svg_picture.h"

namespace antcalc {

bool WriteDiagramFiles(const std::string& pngPath, const std::string& svgPath,
                       const std::function<void()>& render) {
  if (pngPath.empty() && svgPath.empty()) return true;
  SetDetectedAdapter(kVgaAdapter);
  render();
  const bool written =
      (pngPath.empty() || WriteOutputFile(pngPath, EncodePalettePng(CurrentFrameBuffer(), 0, 0))) &&
      (svgPath.empty() || WriteOutputFile(svgPath, PictureSvg(CurrentPicture())));
  CloseGraphicsDevice();
  return written;
}

}  // namespace antcalc
