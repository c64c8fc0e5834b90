#include "terminal/terminal_colors.h"

#include <array>

namespace antcalc {

namespace {

// The levels of the 6 x 6 x 6 colour cube of 256-colour terminals (entries
// 16-231) and of their grey ramp (232-255).
constexpr int kCubeLevels[6] = {0, 95, 135, 175, 215, 255};

constexpr Rgb PaletteEntry256(int index) {
  if (index >= 232) {
    const auto grey = static_cast<std::uint8_t>(8 + 10 * (index - 232));
    return {grey, grey, grey};
  }
  const int cube = index - 16;
  return {static_cast<std::uint8_t>(kCubeLevels[cube / 36]),
          static_cast<std::uint8_t>(kCubeLevels[cube / 6 % 6]),
          static_cast<std::uint8_t>(kCubeLevels[cube % 6])};
}

constexpr int Distance(const Rgb& a, const Rgb& b) {
  const int r = a.Red - b.Red, g = a.Green - b.Green, bl = a.Blue - b.Blue;
  return r * r + g * g + bl * bl;
}

// Entries 0-15 are left out: they are the user's palette, not fixed colours.
constexpr int Nearest256(const Rgb& color) {
  int best = 16;
  for (int index = 17; index < 256; ++index)
    if (Distance(PaletteEntry256(index), color) < Distance(PaletteEntry256(best), color))
      best = index;
  return best;
}

// Every cell of every screen asks: the 16 answers are found when the
// program is built.
constexpr std::array<int, 16> kNearest256 = [] {
  std::array<int, 16> table{};
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = Nearest256(kPcPalette[i]);
  return table;
}();

}  // namespace

short PcToAnsiColor(int pcColor) {
  const int blue = pcColor & 1, green = pcColor & 2, red = (pcColor >> 2) & 1;
  return static_cast<short>((pcColor & 8) | (blue << 2) | green | red);
}

int ColorCountOf(int terminalColors) {
  return terminalColors >= kDirectColors ? kDirectColors
         : terminalColors >= 256         ? 256
         : terminalColors >= 16          ? 16
         : terminalColors >= 8           ? 8
                                         : 0;
}

int TerminalColor(int pcColor, int colorCount) {
  const Rgb& pc = kPcPalette[pcColor & 15];
  if (colorCount >= kDirectColors) return pc.Red << 16 | pc.Green << 8 | pc.Blue;
  if (colorCount >= 256) return kNearest256[static_cast<std::size_t>(pcColor & 15)];
  return PcToAnsiColor(pcColor);
}

Rgb ShownColor(int pcColor, int colorCount, const std::array<std::optional<Rgb>, 16>& ansiColors) {
  if (colorCount >= 256 && colorCount < kDirectColors)
    return PaletteEntry256(TerminalColor(pcColor, colorCount));
  if (colorCount < kDirectColors) {
    // With 8 colours a bright foreground is the base colour in bold, which
    // terminals show as the bright colour.
    const std::optional<Rgb>& told = ansiColors[static_cast<std::size_t>(PcToAnsiColor(pcColor))];
    if (told) return *told;
  }
  return kPcPalette[pcColor & 15];
}

Rendition RenditionForColors(int foreground, int background, int colorCount, bool blank) {
  foreground &= 15;
  background &= 15;
  Rendition r;
  if (colorCount < 8) {
    // Monochrome: a coloured background stands out as reverse video, a
    // bright foreground as bold.
    r.reverse = background != 0;
    if (!blank) r.bold = (foreground & 8) != 0;
    return r;
  }
  r.background = TerminalColor(colorCount >= 16 ? background : background & 7, colorCount);
  if (blank) {
    r.foreground = TerminalColor(7, colorCount);
    return r;
  }
  if (colorCount >= 16) {
    r.foreground = TerminalColor(foreground, colorCount);
  } else {
    r.foreground = PcToAnsiColor(foreground & 7);
    r.bold = (foreground & 8) != 0;
  }
  return r;
}

Rendition RenditionFor(std::uint8_t attribute, int colorCount, bool blank) {
  // Bit 7 is blink, not a bright background.
  Rendition r = RenditionForColors(attribute & 0x0F, (attribute >> 4) & 0x07, colorCount, blank);
  r.blink = !blank && (attribute & 0x80) != 0;
  return r;
}

}  // namespace antcalc
