// The colour scheme of the text screens, chosen by the display mode: white
// on blue with colours, bright white on black without.
#pragma once

#include <array>

#include "console/screen_buffer.h"

namespace antcalc {

// Set once by InitColorScheme; only entry 7, the question colour of the
// confirmation box, is read.
extern std::array<Attribute, 8> ColorScheme;  // entries 1 to 7

int GetVideoMode();
// Chooses the scheme and clears the screen in its colours.
void InitColorScheme();
// The attribute of frames and of the texts written after them.
void ApplyFrameColors();

}  // namespace antcalc
