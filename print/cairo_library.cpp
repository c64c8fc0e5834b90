#include "print/cairo_library.h"

#include <dlfcn.h>

#include <new>
#include <string>

namespace antcalc {

namespace {

// The soname the program was built against.
constexpr const char* kCairoSoname = "libcairo.so.2";

template <typename Function>
bool Resolve(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

}  // namespace

const CairoLibrary* Cairo() {
  static const CairoLibrary* loaded = []() -> const CairoLibrary* {
    void* library = dlopen(kCairoSoname, RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    static CairoLibrary cairo;
    const bool all =
        Resolve(library, "cairo_pdf_surface_create_for_stream", cairo.PdfSurfaceCreateForStream) &&
        Resolve(library, "cairo_pdf_surface_set_metadata", cairo.PdfSurfaceSetMetadata) &&
        Resolve(library, "cairo_svg_surface_create_for_stream", cairo.SvgSurfaceCreateForStream) &&
        Resolve(library, "cairo_surface_finish", cairo.SurfaceFinish) &&
        Resolve(library, "cairo_surface_status", cairo.SurfaceStatus) &&
        Resolve(library, "cairo_surface_destroy", cairo.SurfaceDestroy) &&
        Resolve(library, "cairo_create", cairo.Create) &&
        Resolve(library, "cairo_destroy", cairo.Destroy) &&
        Resolve(library, "cairo_save", cairo.Save) &&
        Resolve(library, "cairo_restore", cairo.Restore) &&
        Resolve(library, "cairo_scale", cairo.Scale) &&
        Resolve(library, "cairo_translate", cairo.Translate) &&
        Resolve(library, "cairo_rotate", cairo.Rotate) &&
        Resolve(library, "cairo_rectangle", cairo.Rectangle) &&
        Resolve(library, "cairo_clip", cairo.Clip) &&
        Resolve(library, "cairo_move_to", cairo.MoveTo) &&
        Resolve(library, "cairo_line_to", cairo.LineTo) &&
        Resolve(library, "cairo_arc", cairo.Arc) &&
        Resolve(library, "cairo_stroke", cairo.Stroke) &&
        Resolve(library, "cairo_fill", cairo.Fill) &&
        Resolve(library, "cairo_set_line_width", cairo.SetLineWidth) &&
        Resolve(library, "cairo_set_dash", cairo.SetDash) &&
        Resolve(library, "cairo_set_source_rgb", cairo.SetSourceRgb) &&
        Resolve(library, "cairo_select_font_face", cairo.SelectFontFace) &&
        Resolve(library, "cairo_set_font_size", cairo.SetFontSize) &&
        Resolve(library, "cairo_show_text", cairo.ShowText) &&
        Resolve(library, "cairo_show_page", cairo.ShowPage) &&
        Resolve(library, "cairo_image_surface_create", cairo.ImageSurfaceCreate) &&
        Resolve(library, "cairo_image_surface_get_data", cairo.ImageSurfaceGetData) &&
        Resolve(library, "cairo_image_surface_get_stride", cairo.ImageSurfaceGetStride) &&
        Resolve(library, "cairo_surface_flush", cairo.SurfaceFlush) &&
        Resolve(library, "cairo_surface_write_to_png_stream", cairo.SurfaceWriteToPngStream) &&
        Resolve(library, "cairo_text_extents", cairo.TextExtents) &&
        Resolve(library, "cairo_paint", cairo.Paint) &&
        Resolve(library, "cairo_new_path", cairo.NewPath) &&
        Resolve(library, "cairo_close_path", cairo.ClosePath);
    return all ? &cairo : nullptr;
  }();
  return loaded;
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  try {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  } catch (const std::bad_alloc&) {
    return CAIRO_STATUS_WRITE_ERROR;
  }
}

bool FinishDrawing(const CairoLibrary& lib, cairo_t* cr, cairo_surface_t* surface) {
  lib.Destroy(cr);
  lib.SurfaceFinish(surface);
  const bool ok = lib.SurfaceStatus(surface) == CAIRO_STATUS_SUCCESS;
  lib.SurfaceDestroy(surface);
  return ok;
}

}  // namespace antcalc
