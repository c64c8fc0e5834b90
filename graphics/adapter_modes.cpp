#include "graphics/adapter_modes.h"

#include <array>
#include <span>

namespace antcalc {

namespace {

struct Mode {
  int Number;
  Resolution Size;
};

// The modes in the numbering of each adapter's driver family, lowest
// resolution first; the last is the default.
constexpr std::array<Mode, 5> kCgaModes = {
    {{0, {320, 200}}, {1, {320, 200}}, {2, {320, 200}}, {3, {320, 200}}, {4, {640, 200}}}};
constexpr std::array<Mode, 6> kMcgaModes = {{{0, {320, 200}},
                                             {1, {320, 200}},
                                             {2, {320, 200}},
                                             {3, {320, 200}},
                                             {4, {640, 200}},
                                             {5, {640, 480}}}};
constexpr std::array<Mode, 6> kAtt400Modes = {{{0, {320, 200}},
                                               {1, {320, 200}},
                                               {2, {320, 200}},
                                               {3, {320, 200}},
                                               {4, {640, 200}},
                                               {5, {640, 400}}}};
constexpr std::array<Mode, 2> kEgaModes = {{{0, {640, 200}}, {1, {640, 350}}}};
constexpr std::array<Mode, 1> kEgaMonoModes = {{{3, {640, 350}}}};
constexpr std::array<Mode, 2> kIbm8514Modes = {{{0, {640, 480}}, {1, {1024, 768}}}};
constexpr std::array<Mode, 1> kHerculesModes = {{{0, {720, 348}}}};
constexpr std::array<Mode, 3> kVgaModes = {{{0, {640, 200}}, {1, {640, 350}}, {2, {640, 480}}}};
constexpr std::array<Mode, 1> kPc3270Modes = {{{0, {720, 350}}}};

std::span<const Mode> ModesOf(int adapter) {
  switch (adapter) {
    case kCgaAdapter:
      return kCgaModes;
    case kMcgaAdapter:
      return kMcgaModes;
    case kEgaAdapter:
    case kEga64Adapter:
      return kEgaModes;
    case kEgaMonoAdapter:
      return kEgaMonoModes;
    case kIbm8514Adapter:
      return kIbm8514Modes;
    case kHerculesAdapter:
      return kHerculesModes;
    case kAtt400Adapter:
      return kAtt400Modes;
    case kVgaAdapter:
      return kVgaModes;
    case kPc3270Adapter:
      return kPc3270Modes;
    default:
      return {};
  }
}

}  // namespace

std::optional<Resolution> ModeResolution(int adapter, int mode) {
  for (const Mode& m : ModesOf(adapter)) {
    if (m.Number == mode) return m.Size;
  }
  return std::nullopt;
}

int DefaultMode(int adapter) {
  const std::span<const Mode> modes = ModesOf(adapter);
  return modes.empty() ? -1 : modes.back().Number;
}

}  // namespace antcalc
