// libFuzzer's entry: each input is one case of the program fuzzer (see
// MakeCaseFromBytes), run with the same checks; a broken check aborts, which
// libFuzzer reports with the input that did it.
#include <signal.h>

#include <cstdio>
#include <cstdlib>

#include "fuzz/case_run.h"
#include "fuzz/fuzz_case.h"
#include "fuzz/key_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool started = [] {
    ::signal(SIGPIPE, SIG_IGN);
    return true;
  }();
  (void)started;
  const antcalc::fuzz::FuzzCase fuzzCase = antcalc::fuzz::MakeCaseFromBytes(data, size);
  const antcalc::fuzz::CaseResult result = antcalc::fuzz::RunCase(fuzzCase);
  if (result.failures.empty()) return 0;
  for (const std::string& failure : result.failures)
    std::fprintf(stderr, "FAIL: %s\n", failure.c_str());
  std::fprintf(stderr, "script: %s\n", antcalc::fuzz::KeyScriptText(fuzzCase.keys).c_str());
  std::abort();
}
