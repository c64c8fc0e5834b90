// The start-up baseline of the benchmark: about the least an ncursesw
// program does to draw one full 80 x 25 screen in colour and end.
#include <curses.h>

#include <clocale>
#include <string>

int main() {
  std::setlocale(LC_ALL, "");
  initscr();
  raw();
  noecho();
  start_color();
  init_pair(1, COLORS >= 16 ? 11 : COLOR_YELLOW, COLOR_BLUE);
  bkgd(COLOR_PAIR(1));
  const std::wstring text = L"Gib bitte die Ziffer ein : Parabolspiegelberechnung ";
  for (int row = 0; row < 25; ++row) {
    std::wstring line(80, L'═');
    if (row > 0 && row < 24) {
      line = L"║";
      while (line.size() < 79) line += text[line.size() % text.size()];
      line += L"║";
    }
    mvaddnwstr(row, 0, line.c_str(), row == 24 ? 79 : 80);
  }
  refresh();
  endwin();
  return 0;
}
