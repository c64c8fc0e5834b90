// The numbers of a subcommand, read with the grammar and the refusals of the
// interactive questions.
#pragma once

#include <optional>
#include <string_view>

#include "text/refusal.h"

namespace antcalc {

// A value typed as an argument: refused as the question would refuse it,
// with one line on standard error naming the value ("antcalc: Der Wert muss
// größer als 0 sein: Brennweite -1").
std::optional<double> RealArgument(std::string_view text, std::string_view name,
                                   const RealCheck& check);
std::optional<long> IntegerArgument(std::string_view text, std::string_view name,
                                    const IntegerCheck& check);

}  // namespace antcalc
