// The line that says why nec2c gave no figures, worded from the failure's
// kind and figures, and the reasons an output without figures ends with.
#include "cli/nec_failure_message.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <string>

#include "cli/message_text.h"

namespace antcalc {
namespace {

TEST(PrintNecFailure, WordsEachKindWithItsFigures) {
  std::setlocale(LC_ALL, "C.UTF-8");
  RememberMessageCharset();
  struct Case {
    NecFailure failure;
    std::string line;
  } const cases[] = {
      {{.kind = NecFailureKind::NotInstalled},
       "nec2c ist nicht installiert (Debian: apt install nec2c)"},
      {{.kind = NecFailureKind::Folder, .error = ENOENT, .folder = "/no/tmp"},
       "TMPDIR „/no/tmp“: " + SystemReason(ENOENT)},
      {{.kind = NecFailureKind::CannotStart, .error = EAGAIN},
       "kann nec2c nicht starten: " + SystemReason(EAGAIN)},
      {{.kind = NecFailureKind::TimedOut, .timeoutSeconds = 7},
       "nec2c rechnete länger als 7 s und wurde abgebrochen (--nec-timeout)"},
      {{.kind = NecFailureKind::OutputTooLarge, .megabytes = 64},
       "nec2c hat das Modell nicht berechnet (Ausgabe über 64 MB)"},
      {{.kind = NecFailureKind::OutputsTooLarge, .megabytes = 256},
       "nec2c hat das Modell nicht berechnet (Ausgaben zusammen über 256 MB)"},
      {{.kind = NecFailureKind::Signal, .signal = 11},
       "nec2c hat das Modell nicht berechnet (Signal 11)"},
      {{.kind = NecFailureKind::Status, .status = 3},
       "nec2c hat das Modell nicht berechnet (Status 3)"},
      {NecOutputFailure(NecOutputFault::Impossible),
       "nec2c hat das Modell nicht berechnet (Werte unmöglich)"},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    PrintNecFailure(c.failure);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "antcalc: " + c.line + "\n");
  }
  std::setlocale(LC_ALL, "C");
}

TEST(NecOutputFaultReason, NamesEachFault) {
  EXPECT_EQ(NecOutputFaultReason(NecOutputFault::NotFinite), "(Werte nicht endlich)");
  EXPECT_EQ(NecOutputFaultReason(NecOutputFault::Impossible), "(Werte unmöglich)");
  EXPECT_EQ(NecOutputFaultReason(NecOutputFault::Incomplete), "(Ausgabe unvollständig)");
}

}  // namespace
}  // namespace antcalc
