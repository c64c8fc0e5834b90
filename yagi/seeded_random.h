// A small random number generator of our own (xoshiro256**, seeded by
// splitmix64, normal numbers by Box–Muller), so that a seeded search draws
// the same numbers on every machine and with every standard library.
#pragma once

#include <cstdint>

namespace antcalc {

struct SeededRandom {
  std::uint64_t state[4] = {};
  // Box–Muller gives two normal numbers at a time; the second waits here.
  bool spareHeld = false;
  double spare = 0;
};

SeededRandom SeedRandom(std::uint64_t seed);
std::uint64_t NextBits(SeededRandom& random);
// Uniform in [0, 1), 53 bits.
double NextUniform(SeededRandom& random);
// Standard normal.
double NextNormal(SeededRandom& random);

}  // namespace antcalc
