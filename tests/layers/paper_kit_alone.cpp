// Compiled with the include path of print/ alone, without the calculators':
// the paper kit and the boom template's layout on it must need neither the
// dish nor the Yagi.
#include "print/boom_layout.h"
#include "print/box.h"
#include "print/page_frame.h"
#include "print/template_pages.h"
#include "print/template_tiling.h"
#include "print/text_metrics.h"
