// cairo, loaded when a dish template or a Yagi's plot is drawn rather than at start-up: it
// brings a dozen libraries (X11, fontconfig, freetype, libpng) that the
// program's screens never need, and a program that starts without them
// starts faster.
#pragma once

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

namespace antcalc {

struct CairoLibrary {
  decltype(&cairo_pdf_surface_create_for_stream) PdfSurfaceCreateForStream;
  decltype(&cairo_pdf_surface_set_metadata) PdfSurfaceSetMetadata;
  decltype(&cairo_svg_surface_create_for_stream) SvgSurfaceCreateForStream;
  decltype(&cairo_surface_finish) SurfaceFinish;
  decltype(&cairo_surface_status) SurfaceStatus;
  decltype(&cairo_surface_destroy) SurfaceDestroy;
  decltype(&cairo_create) Create;
  decltype(&cairo_destroy) Destroy;
  decltype(&cairo_save) Save;
  decltype(&cairo_restore) Restore;
  decltype(&cairo_scale) Scale;
  decltype(&cairo_translate) Translate;
  decltype(&cairo_rotate) Rotate;
  decltype(&cairo_rectangle) Rectangle;
  decltype(&cairo_clip) Clip;
  decltype(&cairo_move_to) MoveTo;
  decltype(&cairo_line_to) LineTo;
  decltype(&cairo_arc) Arc;
  decltype(&cairo_stroke) Stroke;
  decltype(&cairo_fill) Fill;
  decltype(&cairo_set_line_width) SetLineWidth;
  decltype(&cairo_set_dash) SetDash;
  decltype(&cairo_set_source_rgb) SetSourceRgb;
  decltype(&cairo_select_font_face) SelectFontFace;
  decltype(&cairo_set_font_size) SetFontSize;
  decltype(&cairo_show_text) ShowText;
  decltype(&cairo_show_page) ShowPage;
  decltype(&cairo_image_surface_create) ImageSurfaceCreate;
  decltype(&cairo_image_surface_get_data) ImageSurfaceGetData;
  decltype(&cairo_image_surface_get_stride) ImageSurfaceGetStride;
  decltype(&cairo_surface_flush) SurfaceFlush;
  decltype(&cairo_surface_write_to_png_stream) SurfaceWriteToPngStream;
  decltype(&cairo_text_extents) TextExtents;
  decltype(&cairo_paint) Paint;
  decltype(&cairo_new_path) NewPath;
  decltype(&cairo_close_path) ClosePath;
};

// The library's functions, loaded at the first call; nothing where it is
// missing or older than 1.16 (the first with PDF metadata).
const CairoLibrary* Cairo();

// A write function for cairo's stream surfaces: appends to the std::string
// `closure`.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length);

// Ends a drawing: `cr` destroyed, `surface` finished and destroyed. Whether
// cairo wrote it all.
bool FinishDrawing(const CairoLibrary& lib, cairo_t* cr, cairo_surface_t* surface);

}  // namespace antcalc
