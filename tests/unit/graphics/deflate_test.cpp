// The program's own deflate: zlib's inflate must give back every input,
// whatever its kind, and a diagram must come out no larger than zlib's
// default level makes it.
#include "graphics/deflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>
#include <vector>

#include "graphics/graphics_device.h"
#include "graphics/picture_scaling.h"
#include "parabola/parabola_diagram.h"

namespace antcalc {
namespace {

std::vector<std::uint8_t> Inflate(const std::string& stream, std::size_t size) {
  std::vector<std::uint8_t> out(size + 1);
  uLongf length = out.size();
  const int status =
      uncompress(out.data(), &length, reinterpret_cast<const Bytef*>(stream.data()), stream.size());
  EXPECT_EQ(status, Z_OK);
  out.resize(status == Z_OK ? length : 0);
  return out;
}

std::vector<std::uint8_t> Random(std::size_t size, int alphabet, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::uint8_t> data(size);
  for (auto& byte : data) byte = static_cast<std::uint8_t>(random() % alphabet);
  return data;
}

// Byte i as often as the i-th Fibonacci number: the plain Huffman code would
// be deeper than deflate's 15 bits, so the lengths must be limited.
std::vector<std::uint8_t> Fibonacci() {
  std::vector<std::uint8_t> data;
  std::size_t a = 1, b = 1;
  for (int symbol = 0; symbol < 24; ++symbol) {
    data.insert(data.end(), a, static_cast<std::uint8_t>(symbol * 7));
    const std::size_t next = a + b;
    a = b;
    b = next;
  }
  std::shuffle(data.begin(), data.end(), std::mt19937(1));
  return data;
}

// Rows of runs that repeat the row above now and then, as a picture's do.
std::vector<std::uint8_t> PictureLike(std::size_t rowBytes, int rows) {
  std::mt19937 random(7);
  std::vector<std::uint8_t> data;
  std::vector<std::uint8_t> row(rowBytes, 0x11);
  for (int y = 0; y < rows; ++y) {
    if (random() % 4 == 0)
      for (int k = 0; k < 3; ++k) row[random() % rowBytes] = static_cast<std::uint8_t>(random());
    data.insert(data.end(), row.begin(), row.end());
  }
  return data;
}

TEST(Deflate, InflatesBackToEveryKindOfInput) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> data;
    std::size_t rowBytes;
  };
  std::vector<std::uint8_t> text;
  const std::string sentence = "Durchmesser des Reflektors, Brennweite, Frequenz ";
  for (int i = 0; i < 3000; ++i)
    text.insert(text.end(), sentence.begin(), sentence.begin() + i % 40 + 3);
  const std::vector<Case> cases = {
      {"nothing", {}, 0},
      {"one byte", {42}, 0},
      {"one run", std::vector<std::uint8_t>(100000, 0x11), 0},
      {"random bytes over several blocks", Random(200000, 256, 3), 0},
      {"few symbols", Random(50000, 3, 4), 0},
      {"skewed to deep codes", Fibonacci(), 0},
      {"repeated text", text, 0},
      {"picture rows", PictureLike(401, 500), 401},
      {"rows longer than the window", PictureLike(40000, 6), 40000},
  };
  for (const Case& c : cases) {
    const std::string stream = ZlibCompress(c.data.data(), c.data.size(), c.rowBytes);
    EXPECT_EQ(Inflate(stream, c.data.size()), c.data) << c.name;
  }
}

TEST(Deflate, CompressesADiagramAsWellAsZlibsDefault) {
  SetDetectedAdapter(kVgaAdapter);
  RenderParabolaDiagram();
  const std::optional<FrameBuffer> scaled = ScalePicture(CurrentPicture(), 800, 500);
  CloseGraphicsDevice();
  ASSERT_TRUE(scaled);
  // As the PNG has them: a filter byte, then two pixels a byte.
  const std::size_t rowBytes = 1 + 400;
  std::vector<std::uint8_t> rows;
  for (int y = 0; y < 500; ++y) {
    rows.push_back(0);
    for (int x = 0; x < 800; x += 2)
      rows.push_back(static_cast<std::uint8_t>(scaled->At(x, y) << 4 | scaled->At(x + 1, y)));
  }
  const std::string ours = ZlibCompress(rows.data(), rows.size(), rowBytes);
  uLongf theirs = compressBound(rows.size());
  std::vector<Bytef> buffer(theirs);
  ASSERT_EQ(compress2(buffer.data(), &theirs, rows.data(), rows.size(), 6), Z_OK);
  EXPECT_LE(ours.size(), theirs);
  EXPECT_EQ(Inflate(ours, rows.size()), rows);
}

TEST(Deflate, Crc32IsTheStandardOneAndContinues) {
  const std::string digits = "123456789";
  EXPECT_EQ(Crc32(0, digits.data(), digits.size()), 0xCBF43926u);
  EXPECT_EQ(Crc32(Crc32(0, digits.data(), 4), digits.data() + 4, 5), 0xCBF43926u);
  EXPECT_EQ(Crc32(0, nullptr, 0), 0u);
}

}  // namespace
}  // namespace antcalc
