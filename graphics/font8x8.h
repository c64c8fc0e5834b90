// The 8 x 8 pixel glyphs of the 256 code page 437 codes, for the text of the
// graphics device.
#pragma once

#include <array>
#include <cstdint>

namespace antcalc {

// One byte per row, top row first; bit 7 is the leftmost pixel.
using Glyph8x8 = std::array<std::uint8_t, 8>;

extern const std::array<Glyph8x8, 256> kFont8x8;

}  // namespace antcalc
