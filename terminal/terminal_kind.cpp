#include "terminal/terminal_kind.h"

#include <cstdlib>
#include <string_view>

namespace antcalc {

bool IsLinuxConsole() {
  const char* term = std::getenv("TERM");
  const std::string_view name = term ? term : "";
  return name == "linux" || name.starts_with("linux-") || name.starts_with("con");
}

bool InsideTmux(const TerminalGraphics& graphics) {
  const char* tmux = std::getenv("TMUX");
  return (tmux != nullptr && *tmux != '\0') || graphics.version.starts_with("tmux");
}

}  // namespace antcalc
