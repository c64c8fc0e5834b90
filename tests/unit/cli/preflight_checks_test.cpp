#include "cli/preflight_checks.h"

#include <gtest/gtest.h>

#include <clocale>

#include "cli/message_text.h"
#include "print/template_pages.h"

namespace antcalc {
namespace {

// The most pages are still printed, one more is refused, and so is a tiling
// that found no fit whatever its count; the dish and the boom share the line.
TEST(PreflightChecks, TemplatePageLimit) {
  ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
  RememberMessageCharset();
  struct Case {
    bool tooLarge;
    std::size_t pages;
    bool taken;
  };
  for (const Case& c : {Case{false, kMostTemplatePages, true},
                        Case{false, kMostTemplatePages + 1, false}, Case{true, 1, false}}) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(CheckTemplatePages(c.tooLarge, c.pages), c.taken) << c.pages;
    EXPECT_EQ(
        testing::internal::GetCapturedStderr(),
        c.taken ? "" : "antcalc: die Schablone bräuchte über 100 Seiten; so viele druckt niemand\n")
        << c.pages;
  }
  std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace antcalc
