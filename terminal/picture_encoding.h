// Turning a palette picture into what a terminal shows as an image: sixel
// (the 16 colours as they are), kitty graphics and iTerm2
// inline images (both carry a PNG).
#pragma once

#include <string>
#include <string_view>

#include "graphics/frame_buffer.h"
#include "graphics/pixel_rows.h"

namespace antcalc {

std::string EncodeSixel(const PixelRows& rows);
std::string EncodeSixel(const FrameBuffer& picture);

std::string Base64(std::string_view bytes);

// Shows a PNG at the cursor, scaled by the terminal to columns x rows, without
// moving the cursor and without replies; `id` names it for deletion.
std::string KittyShowImage(std::string_view png, int columns, int rows, int id);
std::string KittyDeleteImage(int id);

std::string Iterm2ShowImage(std::string_view png, int columns, int rows);

}  // namespace antcalc
