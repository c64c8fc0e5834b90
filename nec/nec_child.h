// nec2c as a child that cannot outlive antcalc nor hang it: found on PATH,
// started without a shell in a process group of its own, in a private
// temporary folder under TMPDIR, stopped after a time limit; the child's
// group is killed and the folder removed, with whatever nec2c made in it,
// on every way out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "nec/nec_failure.h"

namespace antcalc {

struct NecChildRun {
  bool ok = false;
  std::string output;  // nec2c's output file, when ok
  NecFailure failure;  // else why not
  // SIGINT, SIGTERM, SIGHUP or SIGQUIT that arrived while nec2c ran; 0 for none.
  // Nothing is left behind by then; the caller ends with EndBySignal
  // (system/end_by_signal).
  int signal = 0;
};

// Whether nec2c is found on PATH, as RunNecChild would start it.
bool Nec2cInstalled();

// Why no private folder can be made under TMPDIR (it is missing, no folder,
// or not writable), checked before anything is written; nothing where one
// can.
std::optional<NecFailure> NecFolderProblem();

// Runs nec2c on `deck`, for at most `timeoutSeconds` (> 0) seconds. Standard
// input is /dev/null, its standard output and error go to the folder. The
// ending signals (SIGINT, SIGTERM, SIGHUP, SIGQUIT) are held while nec2c
// runs (those the caller ignores stay ignored) and are answered after the
// clean-up.
NecChildRun RunNecChild(const std::string& deck, int timeoutSeconds);

// The same for each deck, in order, with as many nec2c children at once as
// antcalc may use processors, or as the user's process limit lets start
// (down to one); each has its own folder and time limit. An output beyond
// 64 MB, or beyond 256 MB with those of the other decks, is refused unread.
// A signal stops them all, and every run then carries it.
std::vector<NecChildRun> RunNecChildren(const std::vector<std::string>& decks, int timeoutSeconds);

}  // namespace antcalc
