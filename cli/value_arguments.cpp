#include "cli/value_arguments.h"

#include <cmath>
#include <string>

#include "cli/message_text.h"
#include "text/number_text.h"

namespace antcalc {

namespace {

void Refuse(std::string_view hint, std::string_view name, std::string_view text) {
  PrintErrorLine(std::string(hint) + ": " + std::string(name) + " ", text);
}

}  // namespace

std::optional<double> RealArgument(std::string_view text, std::string_view name,
                                   const RealCheck& check) {
  const std::optional<double> value = ParseReal(text);
  const Refusal refusal = !value                   ? Refusal{kRealHint}
                          : !std::isfinite(*value) ? Refusal{kRangeHint}
                          : check                  ? check(*value)
                                                   : kAccept;
  if (!refusal) return value;
  Refuse(refusal->empty() ? kRangeHint : *refusal, name, text);
  return std::nullopt;
}

std::optional<long> IntegerArgument(std::string_view text, std::string_view name,
                                    const IntegerCheck& check) {
  const IntegerText parsed = ParseIntegerText(text);
  const Refusal refusal = parsed.tooLarge ? Refusal{kRangeHint}
                          : !parsed.value ? Refusal{kIntegerHint}
                          : check         ? check(*parsed.value)
                                          : kAccept;
  if (!refusal) return parsed.value;
  Refuse(refusal->empty() ? kRangeHint : *refusal, name, text);
  return std::nullopt;
}

}  // namespace antcalc
