#include "cli/nec_failure_message.h"

#include "cli/message_text.h"

namespace antcalc {

void PrintNecFailure(const NecChildRun::Failure& failure) {
  const std::string after =
      failure.error == 0 ? failure.after : failure.after + ": " + SystemReason(failure.error);
  PrintErrorLine(failure.before, failure.path, after, CutAt::Front);
}

}  // namespace antcalc
