#include <gtest/gtest.h>

#include <stdexcept>

#include "harness/script_front_end.h"

namespace antcalc {
namespace {

TEST(KeyScript, NamedKeysControlKeysAndCodePage437Characters) {
  const std::vector<KeyEvent> expected = {KeyEvent::Character('1'),
                                          KeyEvent::Character(13),
                                          KeyEvent::Scan(scan::FunctionKey(1)),
                                          KeyEvent::Scan(scan::FunctionKey(12)),
                                          KeyEvent::Character(1),
                                          KeyEvent::Character(0x84),  // ä
                                          KeyEvent::Break()};
  EXPECT_EQ(ParseKeyScript("1{Enter}{F1}{F12}{^A}ä{Break}"), expected);
}

TEST(KeyScript, AnUnknownOrUnclosedKeyNameIsAnError) {
  EXPECT_THROW(ParseKeyScript("{Enterr}"), std::invalid_argument);
  EXPECT_THROW(ParseKeyScript("2.5{Enter"), std::invalid_argument);
}

}  // namespace
}  // namespace antcalc
