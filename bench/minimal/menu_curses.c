/* The start-up baseline of the benchmark: a plain C ncursesw program that
 * draws the same main menu as antcalc, in the same colours, leaves the
 * cursor at the prompt and waits for a key; timed to its last byte like
 * antcalc. About the least a curses program can do to show that screen. */
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <locale.h>
#include <wchar.h>

static void frame(int top, int left, int bottom, int right) {
  mvaddwstr(top, left, L"╔");
  mvaddwstr(top, right, L"╗");
  mvaddwstr(bottom, left, L"╚");
  mvaddwstr(bottom, right, L"╝");
  for (int x = left + 1; x < right; ++x) {
    mvaddwstr(top, x, L"═");
    mvaddwstr(bottom, x, L"═");
  }
  for (int y = top + 1; y < bottom; ++y) {
    mvaddwstr(y, left, L"║");
    mvaddwstr(y, right, L"║");
  }
}

int main(void) {
  setlocale(LC_ALL, "");
  initscr();
  raw();
  noecho();
  start_color();
  /* Yellow on blue: the 256-colour entries nearest the PC colours where
   * there are 256, else the ANSI ones. */
  const int many = COLORS >= 256;
  assume_default_colors(many ? 227 : COLOR_YELLOW + 8, many ? 19 : COLOR_BLUE);
  erase();
  frame(0, 0, 24, 78);
  frame(3, 23, 13, 55);
  mvaddstr(5, 25, "1   Parabolspiegelberechnung");
  mvaddstr(7, 25, "2   UKW-Yagi-Berechnung");
  mvaddstr(9, 25, "0   Programmende");
  mvaddstr(11, 25, "Gib bitte die Ziffer ein : ");
  refresh();
  getch();
  endwin();
  return 0;
}
