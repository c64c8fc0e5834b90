// A picture as a PNG file with a 16-colour palette, 4 bits per pixel.
#pragma once

#include <string>

#include "graphics/frame_buffer.h"
#include "graphics/pixel_rows.h"

namespace antcalc {

// The PNG bytes of the rows; empty for an empty picture.
std::string EncodePalettePng(const PixelRows& rows);

// The PNG bytes of the picture scaled to targetWidth x targetHeight by
// nearest neighbour (0 or less keeps the picture's own size in that
// direction). Empty if the picture is empty.
std::string EncodePalettePng(const FrameBuffer& picture, int targetWidth, int targetHeight);

}  // namespace antcalc
