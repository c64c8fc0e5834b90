// The small screen toolkit of the text screens: the colour scheme, the
// double-line frame and the confirmation box.
#pragma once

#include <array>
#include <string_view>

#include "platform/console.h"

namespace antcalc {

// Set once by InitColorScheme; only entry 7, the question colour of the
// confirmation box, is read.
extern std::array<Attribute, 8> ColorScheme;  // entries 1 to 7

int GetVideoMode();
void InitColorScheme();
void ApplyFrameColors();
void DrawFrame(int left, int top, int right, int bottom);

enum class OuterFrame { Without, With };
// Shows the question in the box (20,8)-(60,12), waits for one key and returns
// it upper-cased; the window is left at the box interior (21,9)-(59,11).
char ConfirmBox(std::string_view question, int column, OuterFrame outerFrame);

}  // namespace antcalc
