// Why a run of nec2c gave no figures, as a value: what went wrong and the
// figures that tell it (the system's reason, the folder, the time limit,
// the status or signal nec2c ended with). The command line words it.
#pragma once

#include <string>

#include "nec/nec_output.h"

namespace antcalc {

enum class NecFailureKind {
  None,
  NotInstalled,     // nec2c is not found on PATH
  Folder,           // no private folder under TMPDIR, `folder`, for `error`
  CannotStart,      // nec2c could not be started, for `error`
  TimedOut,         // it ran longer than `timeoutSeconds` and was stopped
  OutputTooLarge,   // its output is larger than `megabytes`, unread
  OutputsTooLarge,  // the batch's outputs together are larger than `megabytes`
  Signal,           // it ended by `signal`
  Status,           // it ended with `status`, not 0
  Output,           // its output gives no figures, for `fault`
};

struct NecFailure {
  NecFailureKind kind = NecFailureKind::None;
  int error = 0;  // an errno, 0 for none
  std::string folder;
  int timeoutSeconds = 0, megabytes = 0, signal = 0, status = 0;
  NecOutputFault fault = NecOutputFault::None;
};

// The failure of an output that gives no figures.
inline NecFailure NecOutputFailure(NecOutputFault fault) {
  return {.kind = NecFailureKind::Output, .fault = fault};
}

}  // namespace antcalc
