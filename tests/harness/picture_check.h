// Helpers for the graphics tests: a fixture that leaves the device as it found
// it, pixel counting, picture hashes with the picture written out on a
// mismatch, and the Yagi values of the calculator's worked example.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "graphics/graphics_device.h"
#include "graphics/start_graphics.h"
#include "graphics/png_image.h"
#include "yagi/yagi_compute.h"
#include "yagi/yagi_data.h"

namespace antcalc::test {

class GraphicsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    CloseGraphicsDevice();
    SetDetectedAdapter(kVgaAdapter);
  }

  // Opens the adapter explicitly and selects `mode` (or keeps the default).
  static void Open(int adapter, int mode = -1) {
    int kind = adapter;
    int opened = 0;
    OpenGraphicsDevice(kind, opened, "");
    ASSERT_EQ(kind, adapter);
    if (mode >= 0) SelectGraphicsMode(mode);
  }

  static std::uint8_t Pixel(int x, int y) { return CurrentFrameBuffer().At(x, y); }

  // Pixels other than the background in the rectangle [x1, x2] x [y1, y2].
  static int InkIn(int x1, int y1, int x2, int y2) {
    const FrameBuffer& picture = CurrentFrameBuffer();
    int count = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (picture.At(x, y) != picture.Background) ++count;
    return count;
  }
};

// FNV-1a over the size and the pixels.
inline std::uint64_t PictureHash(const FrameBuffer& picture) {
  std::uint64_t hash = 14695981039346656037ull;
  const auto mix = [&](std::uint8_t byte) {
    hash ^= byte;
    hash *= 1099511628211ull;
  };
  for (const int v : {picture.Width, picture.Height})
    for (int shift = 0; shift < 32; shift += 8) mix(static_cast<std::uint8_t>(v >> shift));
  for (const std::uint8_t p : picture.Pixels) mix(p);
  return hash;
}

// Checks the picture's hash; on a mismatch writes the picture as a PNG into
// the test's temporary folder and names it in the failure.
inline void ExpectPictureHash(const FrameBuffer& picture, std::uint64_t expected,
                              const std::string& name) {
  const std::uint64_t actual = PictureHash(picture);
  if (actual == expected) return;
  const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / (name + ".png");
  const std::string png = EncodePalettePng(picture, 0, 0);
  std::ofstream(path, std::ios::binary).write(png.data(), static_cast<std::streamsize>(png.size()));
  ADD_FAILURE() << name << ": picture hash 0x" << std::hex << actual << ", expected 0x" << expected
                << "; the picture is in " << path.string();
}

// The calculator's worked example: 145 MHz with `elements` elements.
inline YagiData ExampleYagi(int elements) {
  YagiData data;
  data.Frequency = 145;
  data.ElementCount = elements;
  ComputeYagi(data);
  return data;
}

}  // namespace antcalc::test
