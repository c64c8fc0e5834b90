#include "terminal/image_libraries.h"

#include <dlfcn.h>

namespace antcalc {

namespace {

// The soname the program was built against.
constexpr const char* kZlibSoname = "libz.so.1";

template <typename Function>
bool Resolve(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

}  // namespace

const ZlibLibrary* Zlib() {
  static const ZlibLibrary* loaded = []() -> const ZlibLibrary* {
    void* library = dlopen(kZlibSoname, RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    static ZlibLibrary zlib;
    const bool all = Resolve(library, "deflateInit2_", zlib.DeflateInit2) &&
                     Resolve(library, "deflate", zlib.Deflate) &&
                     Resolve(library, "deflateEnd", zlib.DeflateEnd) &&
                     Resolve(library, "crc32", zlib.Crc32);
    return all ? &zlib : nullptr;
  }();
  return loaded;
}

}  // namespace antcalc
