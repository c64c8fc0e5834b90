// The graphics modes of each display adapter and their resolutions.
#pragma once

#include <optional>

namespace antcalc {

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
