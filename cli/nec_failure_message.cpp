#include "cli/nec_failure_message.h"

#include "cli/message_text.h"

namespace antcalc {

namespace {

// The line in three parts: a text, the folder's path (shown escaped and
// cut to fit) and a text after it.
struct FailureWords {
  std::string before, path, after;
};

FailureWords WordsOf(const NecFailure& failure) {
  const std::string notComputed = "nec2c hat das Modell nicht berechnet ";
  switch (failure.kind) {
    case NecFailureKind::NotInstalled:
      return {std::string(kNec2cMissing)};
    case NecFailureKind::Folder:
      return {"TMPDIR „", failure.folder, "“"};
    case NecFailureKind::CannotStart:
      return {"kann nec2c nicht starten"};
    case NecFailureKind::TimedOut:
      return {"nec2c rechnete länger als " + std::to_string(failure.timeoutSeconds) +
              " s und wurde abgebrochen (--nec-timeout)"};
    case NecFailureKind::OutputTooLarge:
      return {notComputed + "(Ausgabe über " + std::to_string(failure.megabytes) + " MB)"};
    case NecFailureKind::OutputsTooLarge:
      return {notComputed + "(Ausgaben zusammen über " + std::to_string(failure.megabytes) +
              " MB)"};
    case NecFailureKind::Signal:
      return {notComputed + "(Signal " + std::to_string(failure.signal) + ")"};
    case NecFailureKind::Status:
      return {notComputed + "(Status " + std::to_string(failure.status) + ")"};
    case NecFailureKind::Output:
    case NecFailureKind::None:
      break;
  }
  return {notComputed + NecOutputFaultReason(failure.fault)};
}

}  // namespace

void PrintNecFailure(const NecFailure& failure) {
  const FailureWords words = WordsOf(failure);
  const std::string after =
      failure.error == 0 ? words.after : words.after + ": " + SystemReason(failure.error);
  PrintErrorLine(words.before, words.path, after, CutAt::Front);
}

std::string NecOutputFaultReason(NecOutputFault fault) {
  switch (fault) {
    case NecOutputFault::NotFinite:
      return "(Werte nicht endlich)";
    case NecOutputFault::Impossible:
      return "(Werte unmöglich)";
    default:
      return "(Ausgabe unvollständig)";
  }
}

}  // namespace antcalc
