// Compiled with the include paths of the dish calculator, which sits above
// the console and beside the real terminal: this include must not be found.
#include "parabola/parabola_calculator.h"
#include "terminal/curses_front_end.h"
