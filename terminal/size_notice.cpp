#include "terminal/size_notice.h"

#include <algorithm>

#include "console/screen_buffer.h"
#include "terminal/ncurses_wide.h"

namespace antcalc {

bool TerminalTooSmall() {
  return LINES < kScreenRows || COLS < kScreenColumns;
}

std::vector<std::wstring> WrapText(const std::vector<std::wstring>& paragraphs, int width) {
  std::vector<std::wstring> lines;
  const auto limit = static_cast<std::size_t>(std::max(width, 1));
  for (const std::wstring& paragraph : paragraphs) {
    std::wstring line;
    std::size_t start = 0;
    while (start < paragraph.size()) {
      std::size_t end = paragraph.find(L' ', start);
      if (end == std::wstring::npos) end = paragraph.size();
      std::wstring word = paragraph.substr(start, end - start).substr(0, limit);
      start = end + 1;
      if (!line.empty() && line.size() + 1 + word.size() > limit) {
        lines.push_back(line);
        line.clear();
      }
      line += line.empty() ? word : L" " + word;
    }
    lines.push_back(line);
  }
  return lines;
}

void DrawSizeNotice() {
  werase(stdscr);
  const std::wstring size =
      L"(jetzt " + std::to_wstring(COLS) + L" × " + std::to_wstring(LINES) + L")";
  const std::vector<std::wstring> lines =
      WrapText({L"Das Fenster ist zu klein: antcalc braucht 80 × 25 Zeichen.",
                L"Bitte das Fenster vergrößern.", size, L"Strg-C beendet antcalc."},
               COLS);
  const int shown = std::min(static_cast<int>(lines.size()), LINES);
  const int top = (LINES - shown) / 2;
  for (int i = 0; i < shown; ++i) {
    const int width = static_cast<int>(lines[i].size());
    mvwaddnwstr(stdscr, top + i, std::max((COLS - width) / 2, 0), lines[i].c_str(),
                std::min(width, COLS));
  }
}

}  // namespace antcalc
