#include "graphics/picture_scaling.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <memory>
#include <string_view>
#include <utility>

namespace antcalc {

namespace {

// The 8 x 8 font enlarged by whole pixels stands in where no font of its own
// size is as tall.
constexpr int kMostEnlargement = 8;

int Scaled(int coordinate, double factor) {
  return static_cast<int>(std::lround(coordinate * factor));
}

// The fonts a text may take, best first: the widest, so that the text fills
// its scaled cells as the device's filled its own, then the tallest, then a
// font of its own size before an enlarged one.
std::vector<TextFont> Candidates() {
  std::vector<TextFont> fonts;
  for (const BitmapFont& font : BitmapFonts()) {
    fonts.push_back({&font, 1});
    if (font.Width == 8 && font.Height == 8)
      for (int k = 2; k <= kMostEnlargement; ++k) fonts.push_back({&font, k});
  }
  std::stable_sort(fonts.begin(), fonts.end(), [](const TextFont& a, const TextFont& b) {
    if (a.Width() != b.Width()) return a.Width() > b.Width();
    if (a.Height() != b.Height()) return a.Height() > b.Height();
    return a.Enlarge < b.Enlarge;
  });
  return fonts;
}

struct InkSpan {
  std::uint8_t top = 0, bottom = 0;
};

// The rows [top, bottom) of each glyph of a font that hold ink; top ==
// bottom for a blank. Found once per font.
const std::array<InkSpan, 256>& InkSpans(const BitmapFont& font) {
  static std::vector<std::pair<const BitmapFont*, std::array<InkSpan, 256>>> known;
  for (const auto& [f, spans] : known)
    if (f == &font) return spans;
  std::array<InkSpan, 256> spans{};
  const int bytesPerRow = (font.Width + 7) / 8;
  // Bits beyond the cell's width in a row's last byte are not ink.
  const auto lastByteMask = static_cast<std::uint8_t>(0xFF << (8 * bytesPerRow - font.Width));
  for (int code = 0; code < 256; ++code)
    for (int y = 0; y < font.Height; ++y) {
      const std::uint8_t* row = font.Glyphs + (code * font.Height + y) * bytesPerRow;
      bool ink = (row[bytesPerRow - 1] & lastByteMask) != 0;
      for (int byte = 0; byte + 1 < bytesPerRow && !ink; ++byte) ink = row[byte] != 0;
      if (!ink) continue;
      InkSpan& span = spans[static_cast<std::size_t>(code)];
      if (span.top == span.bottom) span.top = static_cast<std::uint8_t>(y);
      span.bottom = static_cast<std::uint8_t>(y + 1);
    }
  known.emplace_back(&font, spans);
  return known.back().second;
}

void InkRows(const TextFont& font, std::uint8_t code, int& top, int& bottom) {
  const InkSpan span = InkSpans(*font.Font)[code];
  top = span.top * font.Enlarge;
  bottom = span.bottom * font.Enlarge;
}

// The boxes of the text's words in `font`, its characters at `lefts`.
std::vector<PixelBox> WordBoxes(const TextFont& font, std::string_view characters,
                                const std::vector<int>& lefts, int top) {
  int inkTop = font.Height(), inkBottom = 0;
  std::vector<bool> ink(characters.size());
  for (std::size_t i = 0; i < characters.size(); ++i) {
    int t = 0, b = 0;
    InkRows(font, static_cast<std::uint8_t>(characters[i]), t, b);
    ink[i] = t < b;
    if (ink[i]) inkTop = std::min(inkTop, t), inkBottom = std::max(inkBottom, b);
  }
  std::vector<PixelBox> words;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    if (!ink[i]) continue;
    std::size_t last = i;
    while (last + 1 < characters.size() && ink[last + 1]) ++last;
    words.push_back({lefts[i], top + inkTop, lefts[last] + font.Width(), top + inkBottom});
    i = last;
  }
  return words;
}

bool HasLineIn(const FrameBuffer& lines, const PixelBox& box) {
  for (int y = box.Top; y < box.Bottom; ++y)
    for (int x = box.Left; x < box.Right; ++x)
      if (lines.At(x, y) != lines.Background) return true;
  return false;
}

// PlaceTexts with the lines asked through `hasLine`: whether a box of the
// scaled picture holds any.
template <typename HasLine>
std::optional<std::vector<PlacedText>> PlaceTextsWith(const Picture& picture, int width, int height,
                                                      HasLine hasLine) {
  const FrameBuffer& source = picture.frame;
  std::vector<PlacedText> placed;
  if (source.Width <= 0 || source.Height <= 0 || width <= 0 || height <= 0) return placed;
  const double sx = static_cast<double>(width) / source.Width;
  const double sy = static_cast<double>(height) / source.Height;
  static const std::vector<TextFont> candidates = Candidates();
  std::vector<PixelBox> taken;
  const auto fits = [&](const std::vector<PixelBox>& words) {
    for (const PixelBox& box : words) {
      if (box.Left < 0 || box.Top < 0 || box.Right > width || box.Bottom > height) return false;
      if (hasLine(box)) return false;
      for (const PixelBox& other : taken)
        if (box.Overlaps(other)) return false;
    }
    return true;
  };
  for (const DeviceText& text : picture.texts) {
    const int cell = 8 * text.Size;
    const int count = static_cast<int>(text.Characters.size());
    PlacedText place{&text, {}, {}, Scaled(text.Y, sy), {}};
    // Each character at its own scaled place; the narrowest step from one to
    // the next bounds the glyph width.
    int step = width;
    for (int i = 0; i <= count; ++i) {
      const int left = Scaled(text.X + i * cell, sx);
      if (i > 0) step = std::min(step, left - place.Lefts.back());
      place.Lefts.push_back(left);
    }
    place.Lefts.pop_back();
    const TextFont* fallback = nullptr;  // the smallest font that fits across
    for (const TextFont& font : candidates) {
      if (font.Width() > step) continue;
      if (!fallback || font.Height() * font.Width() < fallback->Height() * fallback->Width())
        fallback = &font;
      std::vector<PixelBox> words = WordBoxes(font, text.Characters, place.Lefts, place.Top);
      if (!fits(words)) continue;
      place.Font = font;
      place.Words = std::move(words);
      break;
    }
    if (!fallback) return std::nullopt;
    if (!place.Font.Font) {
      // No font keeps clear of everything around the text: the smallest one
      // is drawn over what lies there.
      place.Font = *fallback;
      place.Words = WordBoxes(*fallback, text.Characters, place.Lefts, place.Top);
    }
    taken.insert(taken.end(), place.Words.begin(), place.Words.end());
    placed.push_back(std::move(place));
  }
  return placed;
}

// The scaled picture's making, kept between its rows.
struct RowMaking {
  RowMaking(const FrameBuffer& lines, int targetWidth, int targetHeight)
      : scaler(lines, targetWidth, targetHeight),
        width(targetWidth),
        background(lines.Background) {}
  FrameScaler scaler;
  int width;
  std::uint8_t background;
  std::vector<PlacedText> texts;
};

// The texts' parts in row y of the scaled picture: each text's word boxes
// cleared, then its glyphs drawn, one text after the other.
void DrawTextRow(const RowMaking& making, int y, std::uint8_t* out) {
  const auto put = [&](int x, std::uint8_t color) {
    if (x >= 0 && x < making.width) out[x] = color;
  };
  for (const PlacedText& place : making.texts) {
    const TextFont& font = place.Font;
    const int glyphRow = y - place.Top;
    if (glyphRow < 0 || glyphRow >= font.Height()) continue;
    for (const PixelBox& box : place.Words)
      if (y >= box.Top && y < box.Bottom)
        for (int x = box.Left; x < box.Right; ++x) put(x, making.background);
    const BitmapFont& glyphs = *font.Font;
    const int bytesPerRow = (glyphs.Width + 7) / 8;
    const int fontRow = glyphRow / font.Enlarge;
    for (std::size_t i = 0; i < place.Lefts.size(); ++i) {
      const auto code = static_cast<std::uint8_t>(place.Text->Characters[i]);
      // The glyph's row a byte at a time, only its set bits drawn.
      const std::uint8_t* row = glyphs.Glyphs + (code * glyphs.Height + fontRow) * bytesPerRow;
      for (int byte = 0; byte < bytesPerRow; ++byte)
        for (unsigned bits = row[byte]; bits != 0; bits &= bits - 1) {
          const int x = 8 * byte + 7 - std::countr_zero(bits);  // bit 7 is leftmost
          if (x >= glyphs.Width) continue;
          for (int k = 0; k < font.Enlarge; ++k)
            put(place.Lefts[i] + x * font.Enlarge + k, place.Text->Color);
        }
    }
  }
}

// A picture made without the device has no separate lines.
const FrameBuffer& LinesOf(const Picture& picture) {
  return picture.lines.Width > 0 ? picture.lines : picture.frame;
}

}  // namespace

std::optional<std::vector<PlacedText>> PlaceTexts(const Picture& picture,
                                                  const FrameBuffer& scaledLines, int width,
                                                  int height) {
  return PlaceTextsWith(picture, width, height,
                        [&](const PixelBox& box) { return HasLineIn(scaledLines, box); });
}

std::optional<PixelRows> ScalePictureRows(const Picture& picture, int width, int height) {
  const FrameBuffer& lines = LinesOf(picture);
  auto making = std::make_shared<RowMaking>(lines, width, height);
  std::optional<std::vector<PlacedText>> texts =
      PlaceTextsWith(picture, width, height, [&](const PixelBox& box) {
        return making->scaler.Drawn(box.Left, box.Top, box.Right, box.Bottom);
      });
  if (!texts) return std::nullopt;
  making->texts = std::move(*texts);
  PixelRows rows{std::max(width, 0), std::max(height, 0), lines.Palette, nullptr};
  rows.Row = [making](int y, std::uint8_t* out) {
    making->scaler.Row(y, out);
    DrawTextRow(*making, y, out);
  };
  return rows;
}

std::optional<FrameBuffer> ScalePicture(const Picture& picture, int width, int height) {
  const std::optional<PixelRows> rows = ScalePictureRows(picture, width, height);
  if (!rows) return std::nullopt;
  return CollectRows(*rows, LinesOf(picture).Background);
}

}  // namespace antcalc
