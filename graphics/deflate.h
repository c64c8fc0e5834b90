// Deflate compression in a zlib stream, and the CRC-32 of PNG chunks: the
// program's own, so that making a picture loads no library. Tuned for the
// program's pictures, whose rows are mostly runs of one colour and repeat
// the rows above them; any data compresses correctly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace antcalc {

// `size` bytes as a zlib stream (a deflate stream with its header and its
// Adler-32 check), with dynamic Huffman codes. Image data gives the length
// of its rows, where matches are looked for first; 0 for other data.
std::string ZlibCompress(const std::uint8_t* data, std::size_t size, std::size_t rowBytes = 0);

// The CRC-32 of PNG and gzip, continued from `crc` (0 to begin).
std::uint32_t Crc32(std::uint32_t crc, const void* data, std::size_t size);

}  // namespace antcalc
