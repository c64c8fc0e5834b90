#include "terminal/terminal_colors.h"

namespace antcalc {

short PcToAnsiColor(int pcColor) {
  const int blue = pcColor & 1, green = pcColor & 2, red = (pcColor >> 2) & 1;
  return static_cast<short>((pcColor & 8) | (blue << 2) | green | red);
}

Rendition RenditionFor(std::uint8_t attribute, int colorCount, bool blank) {
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 0x07;
  const bool blink = (attribute & 0x80) != 0;
  Rendition r;
  if (colorCount < 8) {
    // Monochrome: a coloured background stands out as reverse video, a
    // bright foreground as bold.
    r.reverse = background != 0;
    if (!blank) {
      r.bold = (foreground & 8) != 0;
      r.blink = blink;
    }
    return r;
  }
  r.background = PcToAnsiColor(background);
  if (blank) {
    r.foreground = 7;
    return r;
  }
  r.blink = blink;
  if (colorCount >= 16) {
    r.foreground = PcToAnsiColor(foreground);
  } else {
    r.foreground = PcToAnsiColor(foreground & 7);
    r.bold = (foreground & 8) != 0;
  }
  return r;
}

}  // namespace antcalc
