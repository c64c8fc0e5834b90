// The display adapters, the graphics modes of each and their resolutions.
#pragma once

#include <optional>

namespace antcalc {

// The display adapters by their codes; a negative code means that no device
// could be opened.
enum AdapterKind : int {
  kCgaAdapter = 1,
  kMcgaAdapter = 2,
  kEgaAdapter = 3,
  kEga64Adapter = 4,  // EGA with 64 KB
  kEgaMonoAdapter = 5,
  kIbm8514Adapter = 6,
  kHerculesAdapter = 7,
  kAtt400Adapter = 8,
  kVgaAdapter = 9,
  kPc3270Adapter = 10,
};
inline constexpr int kAdapterNotFound = -2;

// Mode numbers within each adapter's driver family (see adapter_modes.cpp for
// the resolutions). Opening starts in the highest resolution the adapter has.
inline constexpr int kCgaMode640x200 = 4;  // CGA, MCGA, AT&T 400-line; 0-3 are 320 x 200
inline constexpr int kEgaMode640x350 = 1;  // EGA, EGA 64 KB; 0 is 640 x 200
inline constexpr int kEgaMonoMode640x350 = 3;
inline constexpr int kVgaMode640x480 = 2;  // VGA; 0 is 640 x 200, 1 is 640 x 350

struct Resolution {
  int Width = 0;
  int Height = 0;
  bool operator==(const Resolution&) const = default;
};

// The resolution of `mode` on the adapter (an AdapterKind code); nothing if
// the adapter has no such mode.
std::optional<Resolution> ModeResolution(int adapter, int mode);

// The mode an adapter starts in: its highest resolution. -1 for a code that
// names no adapter.
int DefaultMode(int adapter);

}  // namespace antcalc
