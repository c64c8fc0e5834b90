#include "terminal/terminal_description.h"

#include <unistd.h>

#include <string_view>

#include "terminal/ncurses_wide.h"
#include "terminal/terminal_colors.h"

#include <term.h>

namespace antcalc {

namespace {

// A string capability that begins with CSI, 7-bit or 8-bit.
bool StartsWithCsi(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return false;
  const std::string_view text = value;
  return text.starts_with("\x1b[") || text.starts_with("\x9b");
}

}  // namespace

TerminalDescription ReadTerminalDescription() {
  TerminalDescription description;
  int error = 0;
  // setupterm refuses a hard-copy terminal (an editor's buffer may be one),
  // yet it has read its description (error 1): that one counts as found.
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK && (error != 1 || cur_term == nullptr))
    return description;
  description.found = true;
  description.csiCursor = StartsWithCsi("cup");
  description.csiAttributes = StartsWithCsi("bold") || StartsWithCsi("rev") ||
                              StartsWithCsi("setaf") || StartsWithCsi("setf");
  description.colorCount = ColorCountOf(tigetnum("colors"));
  description.wrapsAtLastColumn = tigetflag("am") > 0 && tigetflag("xenl") <= 0;
  del_curterm(cur_term);
  cur_term = nullptr;
  return description;
}

}  // namespace antcalc
