// zlib, loaded when the first PNG picture is made rather than at start-up:
// most runs show no picture, and a program that starts without it starts
// faster. Where it cannot be loaded, pictures are drawn in the text cells.
#pragma once

#include <zlib.h>

namespace antcalc {

struct ZlibLibrary {
  decltype(&deflateInit2_) DeflateInit2;
  decltype(&deflate) Deflate;
  decltype(&deflateEnd) DeflateEnd;
  decltype(&crc32) Crc32;
};

// The library's functions, loaded at the first call; nothing where it is
// missing.
const ZlibLibrary* Zlib();

}  // namespace antcalc
