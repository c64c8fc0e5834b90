#include "yagi/seeded_random.h"

#include <cmath>

namespace antcalc {

namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

}  // namespace

SeededRandom SeedRandom(std::uint64_t seed) {
  SeededRandom random;
  for (std::uint64_t& word : random.state) word = SplitMix(seed);
  return random;
}

std::uint64_t NextBits(SeededRandom& random) {
  std::uint64_t* s = random.state;
  const std::uint64_t result = RotateLeft(s[1] * 5, 7) * 9;
  const std::uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = RotateLeft(s[3], 45);
  return result;
}

double NextUniform(SeededRandom& random) {
  return static_cast<double>(NextBits(random) >> 11) * 0x1.0p-53;
}

double NextNormal(SeededRandom& random) {
  if (random.spareHeld) {
    random.spareHeld = false;
    return random.spare;
  }
  // 1 - u lies in (0, 1], so the logarithm is finite.
  const double radius = std::sqrt(-2 * std::log(1 - NextUniform(random)));
  const double angle = 2 * M_PI * NextUniform(random);
  random.spare = radius * std::sin(angle);
  random.spareHeld = true;
  return radius * std::cos(angle);
}

}  // namespace antcalc
