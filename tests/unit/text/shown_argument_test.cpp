#include "text/shown_argument.h"

#include <gtest/gtest.h>

namespace antcalc {
namespace {

TEST(ShownArgumentTest, ControlsAreEscapedAndLongTextsCut) {
  struct Case {
    std::string_view bytes;
    std::size_t columns;
    CutAt cut;
    std::string_view shown;
  };
  const Case cases[] = {
      {"1.8", 20, CutAt::End, "1.8"},
      {"Größe", 20, CutAt::End, "Größe"},
      {"\x1b]0;X\a\x1b[2J", 40, CutAt::End, "\\e]0;X\\a\\e[2J"},
      {"a\nb\tc\rd\x7f\x01", 40, CutAt::End, "a\\nb\\tc\\rd\\x7f\\x01"},
      {"\xc2\x9b"
       "1m",
       40, CutAt::End, "\\u009b1m"},               // C1 control in UTF-8
      {"\xff\xc3", 40, CutAt::End, "\\xff\\xc3"},  // no UTF-8
      {"a\u202eb", 40, CutAt::End, "a\\u202eb"},   // a mark that turns the text around
      {"a\\b", 40, CutAt::End, "a\\\\b"},          // a backslash cannot fake an escape
      {"abcdefghij", 5, CutAt::End, "abcd…"},
      {"/long/path/file.pdf", 9, CutAt::Front, "…file.pdf"},
      {"ab\x1b"
       "cd",
       4, CutAt::End, "ab…"},             // an escape is never cut in two
      {"äöüäöü", 4, CutAt::End, "äöü…"},  // characters, not bytes
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShownArgument(c.bytes, c.columns, c.cut), c.shown) << c.bytes;
}

}  // namespace
}  // namespace antcalc
