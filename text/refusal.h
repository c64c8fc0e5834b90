// What a check of a typed number answers, for the dialogue's questions and
// the command line's arguments alike: nothing (kAccept) for a number it
// accepts, an empty text to refuse silently, or the hint to show. A check
// may carry what it needs besides the number, e.g. values typed before.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace antcalc {

using Refusal = std::optional<std::string_view>;
inline constexpr Refusal kAccept = std::nullopt;
using RealCheck = std::function<Refusal(double value)>;
using IntegerCheck = std::function<Refusal(long value)>;

// The hints of the refusals, as the number questions show them on screen
// row 24.
inline constexpr std::string_view kIntegerHint = "Bitte eine ganze Zahl eingeben";
inline constexpr std::string_view kRealHint = "Bitte eine Zahl mit Dezimalpunkt eingeben, z.B. 2.5";
inline constexpr std::string_view kPositiveHint = "Der Wert muss größer als 0 sein";
inline constexpr std::string_view kRangeHint = "Der Wert ist außerhalb des Rechenbereichs";

}  // namespace antcalc
