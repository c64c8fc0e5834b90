// Encodings of a palette picture for the terminal.
#include <gtest/gtest.h>

#include "terminal/picture_encoding.h"

namespace antcalc {
namespace {

FrameBuffer TwoColours() {
  FrameBuffer picture = MakeFrameBuffer(4, 2, 1);
  SetPixel(picture, 2, 0, 14);
  SetPixel(picture, 3, 0, 14);
  SetPixel(picture, 2, 1, 14);
  SetPixel(picture, 3, 1, 14);
  return picture;
}

TEST(PictureEncoding, ScalingKeepsNearestPixels) {
  FrameBuffer scaled = ScaleFrameBuffer(TwoColours(), 8, 1);
  EXPECT_EQ(scaled.Pixels, (std::vector<std::uint8_t>{1, 1, 1, 1, 14, 14, 14, 14}));
}

TEST(PictureEncoding, ShrinkingKeepsLinesOnePixelWide) {
  FrameBuffer picture = MakeFrameBuffer(640, 480, 1);
  for (int x = 0; x < 640; ++x) SetPixel(picture, x, 101, 14);  // one row
  for (int y = 0; y < 480; ++y) SetPixel(picture, 333, y, 14);  // one column
  FrameBuffer shrunk = ScaleFrameBuffer(picture, 560, 432);
  int rows = 0, columns = 0;
  for (int y = 0; y < 432; ++y) rows += shrunk.At(0, y) == 14;
  for (int x = 0; x < 560; ++x) columns += shrunk.At(x, 0) == 14;
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(columns, 1);
}

TEST(PictureEncoding, SixelCarriesTheExactPalette) {
  std::string sixel = EncodeSixel(TwoColours());
  ASSERT_FALSE(sixel.empty());
  EXPECT_EQ(sixel.rfind("\x1bP", 0), 0u);
  // Colour registers in percent: blue 0;0;67, yellow 100;100;33.
  EXPECT_NE(sixel.find(";2;0;0;67"), std::string::npos) << sixel;
  EXPECT_NE(sixel.find(";2;100;100;33"), std::string::npos) << sixel;
  EXPECT_EQ(sixel.substr(sixel.size() - 2), "\x1b\\");
}

TEST(PictureEncoding, Base64PadsItsEnd) {
  EXPECT_EQ(Base64(""), "");
  EXPECT_EQ(Base64("M"), "TQ==");
  EXPECT_EQ(Base64("Ma"), "TWE=");
  EXPECT_EQ(Base64("Man"), "TWFu");
}

TEST(PictureEncoding, KittyChunksAndNeverAsksForReplies) {
  std::string png(5000, 'x');  // 6668 base64 characters: two chunks
  std::string shown = KittyShowImage(png, 80, 25, 7);
  EXPECT_EQ(shown.rfind("\x1b_Ga=T,f=100,q=2,C=1,i=7,c=80,r=25,m=1;", 0), 0u);
  EXPECT_NE(shown.find("\x1b\\\x1b_Gm=0;"), std::string::npos);
  EXPECT_EQ(KittyDeleteImage(7), "\x1b_Ga=d,d=I,q=2,i=7\x1b\\");
}

}  // namespace
}  // namespace antcalc
