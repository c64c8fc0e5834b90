#include "graphics/deflate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

namespace antcalc {

namespace {

constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
constexpr std::size_t kWindow = 32768;
constexpr int kHashBits = 15;
// How many earlier places with the same first three bytes are tried for a
// match: enough for this kind of picture, whose matches are mostly the run
// just before or the row above.
constexpr int kMaxChain = 32;
// A match this long is taken without looking for a longer one a byte later.
constexpr int kLazyLength = 32;
// Beyond this length a match's inner places are not hashed.
constexpr int kLongMatch = 32;
// A three-byte match this far back costs more bits than its three literals.
constexpr int kFarForShortMatch = 4096;
// Symbols per block; each block has codes of its own.
constexpr std::size_t kBlockSymbols = 1 << 16;

constexpr std::array<std::uint16_t, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                       15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                       67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistanceExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                         4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                         9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which a block header gives the code-length code's lengths.
constexpr std::array<std::uint8_t, 19> kCodeLengthOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                           11, 4,  12, 3, 13, 2, 14, 1, 15};

constexpr std::array<std::uint8_t, kMaxMatch + 1> MakeLengthCodes() {
  std::array<std::uint8_t, kMaxMatch + 1> codes{};
  for (std::size_t code = 0; code < kLengthBase.size(); ++code) {
    const int end = code + 1 < kLengthBase.size() ? kLengthBase[code + 1] : kMaxMatch + 1;
    for (int length = kLengthBase[code]; length < end; ++length)
      codes[static_cast<std::size_t>(length)] = static_cast<std::uint8_t>(code);
  }
  return codes;
}
constexpr std::array<std::uint8_t, kMaxMatch + 1> kLengthCode = MakeLengthCodes();

int DistanceCode(int distance) {
  return static_cast<int>(std::upper_bound(kDistanceBase.begin(), kDistanceBase.end(), distance) -
                          kDistanceBase.begin()) -
         1;
}

// A literal byte (distance 0) or a match of `length` bytes `distance` back.
struct Symbol {
  std::uint16_t length;
  std::uint16_t distance;
};

// Bits go out from the least significant end of each byte, as deflate has
// them.
class BitWriter {
 public:
  explicit BitWriter(std::string& out) : out_(out) {}
  void Put(std::uint32_t value, int count) {
    bits_ |= static_cast<std::uint64_t>(value) << count_;
    count_ += count;
    while (count_ >= 8) {
      out_ += static_cast<char>(bits_ & 0xFF);
      bits_ >>= 8;
      count_ -= 8;
    }
  }
  void Flush() {
    if (count_ > 0) out_ += static_cast<char>(bits_ & 0xFF);
    bits_ = 0;
    count_ = 0;
  }

 private:
  std::string& out_;
  std::uint64_t bits_ = 0;
  int count_ = 0;
};

// Huffman code lengths of at most `limit` bits for the frequencies; 0 for
// the symbols that do not occur. A code always has two symbols at least,
// so that every decoder takes it as complete.
std::vector<std::uint8_t> CodeLengths(std::vector<std::uint32_t> frequencies, int limit) {
  std::vector<std::uint8_t> lengths(frequencies.size(), 0);
  std::vector<std::size_t> used;
  for (std::size_t i = 0; i < frequencies.size(); ++i)
    if (frequencies[i]) used.push_back(i);
  for (std::size_t i = 0; used.size() < 2; ++i)
    if (!frequencies[i]) frequencies[i] = 1, used.push_back(i);
  std::sort(used.begin(), used.end(), [&](std::size_t a, std::size_t b) {
    return frequencies[a] != frequencies[b] ? frequencies[a] < frequencies[b] : a < b;
  });
  // Huffman's tree with two queues: the leaves in order of frequency, and
  // the joined nodes, which are made in order of weight too.
  const std::size_t leaves = used.size(), nodes = 2 * leaves - 1;
  std::vector<std::uint64_t> weight(nodes);
  std::vector<std::size_t> parent(nodes, 0);
  for (std::size_t i = 0; i < leaves; ++i) weight[i] = frequencies[used[i]];
  std::size_t nextLeaf = 0, nextJoined = leaves;
  const auto lightest = [&](std::size_t made) {
    if (nextLeaf < leaves && (nextJoined >= made || weight[nextLeaf] <= weight[nextJoined]))
      return nextLeaf++;
    return nextJoined++;
  };
  for (std::size_t made = leaves; made < nodes; ++made) {
    const std::size_t a = lightest(made), b = lightest(made);
    weight[made] = weight[a] + weight[b];
    parent[a] = parent[b] = made;
  }
  // Depths from the root, the last node made; a parent comes after its
  // children.
  std::vector<int> depth(nodes, 0);
  for (std::size_t i = nodes - 1; i-- > 0;) depth[i] = depth[parent[i]] + 1;
  // How many codes of each length, the longest cut to the limit and the
  // code made whole again: each step takes a code off the longest and
  // splits a shorter one into two a bit longer.
  std::vector<std::uint32_t> count(static_cast<std::size_t>(limit) + 1, 0);
  for (std::size_t i = 0; i < leaves; ++i)
    ++count[static_cast<std::size_t>(std::min(depth[i], limit))];
  std::uint64_t kraft = 0;
  for (int length = 1; length <= limit; ++length)
    kraft += static_cast<std::uint64_t>(count[static_cast<std::size_t>(length)])
             << (limit - length);
  for (; kraft > (std::uint64_t{1} << limit); --kraft) {
    --count[static_cast<std::size_t>(limit)];
    for (int length = limit - 1; length > 0; --length)
      if (count[static_cast<std::size_t>(length)]) {
        --count[static_cast<std::size_t>(length)];
        count[static_cast<std::size_t>(length) + 1] += 2;
        break;
      }
  }
  // The longest codes to the rarest symbols.
  std::size_t next = 0;
  for (int length = limit; length >= 1; --length)
    for (std::uint32_t k = 0; k < count[static_cast<std::size_t>(length)]; ++k)
      lengths[used[next++]] = static_cast<std::uint8_t>(length);
  return lengths;
}

// The canonical codes for the lengths, bit-reversed for the writer.
std::vector<std::uint16_t> Codes(const std::vector<std::uint8_t>& lengths) {
  std::array<int, 16> perLength{};
  for (const std::uint8_t length : lengths) ++perLength[length];
  perLength[0] = 0;
  std::array<int, 16> nextCode{};
  int code = 0;
  for (int bits = 1; bits < 16; ++bits) {
    code = (code + perLength[static_cast<std::size_t>(bits) - 1]) << 1;
    nextCode[static_cast<std::size_t>(bits)] = code;
  }
  std::vector<std::uint16_t> codes(lengths.size(), 0);
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    const int length = lengths[i];
    if (!length) continue;
    const int value = nextCode[static_cast<std::size_t>(length)]++;
    int reversed = 0;
    for (int bit = 0; bit < length; ++bit) reversed |= ((value >> bit) & 1) << (length - 1 - bit);
    codes[i] = static_cast<std::uint16_t>(reversed);
  }
  return codes;
}

// A code-length symbol (0-18) with the value of its extra bits.
struct LengthRun {
  std::uint8_t symbol, extra;
};

// The code lengths of both codes in one sequence, repeats run-length coded.
std::vector<LengthRun> RunLengths(const std::vector<std::uint8_t>& all) {
  std::vector<LengthRun> runs;
  for (std::size_t i = 0; i < all.size();) {
    const std::uint8_t length = all[i];
    std::size_t run = 1;
    while (i + run < all.size() && all[i + run] == length) ++run;
    i += run;
    std::size_t left = run;
    if (length == 0) {
      for (; left >= 11; left -= std::min<std::size_t>(left, 138))
        runs.push_back({18, static_cast<std::uint8_t>(std::min<std::size_t>(left, 138) - 11)});
      if (left >= 3) runs.push_back({17, static_cast<std::uint8_t>(left - 3)}), left = 0;
    } else {
      runs.push_back({length, 0});
      --left;
      for (; left >= 3; left -= std::min<std::size_t>(left, 6))
        runs.push_back({16, static_cast<std::uint8_t>(std::min<std::size_t>(left, 6) - 3)});
    }
    for (; left > 0; --left) runs.push_back({length, 0});
  }
  return runs;
}

void WriteBlock(BitWriter& out, const std::vector<Symbol>& symbols, bool last) {
  std::vector<std::uint32_t> literalCount(286, 0), distanceCount(30, 0);
  for (const Symbol& s : symbols) {
    if (s.distance == 0) {
      ++literalCount[s.length];
    } else {
      ++literalCount[257u + kLengthCode[s.length]];
      ++distanceCount[static_cast<std::size_t>(DistanceCode(s.distance))];
    }
  }
  literalCount[256] = 1;  // the block's end
  const std::vector<std::uint8_t> literalLengths = CodeLengths(literalCount, 15);
  const std::vector<std::uint8_t> distanceLengths = CodeLengths(distanceCount, 15);
  const std::vector<std::uint16_t> literalCodes = Codes(literalLengths);
  const std::vector<std::uint16_t> distanceCodes = Codes(distanceLengths);
  std::size_t literals = 286, distances = 30;
  while (literals > 257 && !literalLengths[literals - 1]) --literals;
  while (distances > 1 && !distanceLengths[distances - 1]) --distances;
  std::vector<std::uint8_t> all(literalLengths.begin(),
                                literalLengths.begin() + static_cast<std::ptrdiff_t>(literals));
  all.insert(all.end(), distanceLengths.begin(),
             distanceLengths.begin() + static_cast<std::ptrdiff_t>(distances));
  const std::vector<LengthRun> runs = RunLengths(all);
  std::vector<std::uint32_t> runCount(19, 0);
  for (const LengthRun& run : runs) ++runCount[run.symbol];
  const std::vector<std::uint8_t> runLengths = CodeLengths(runCount, 7);
  const std::vector<std::uint16_t> runCodes = Codes(runLengths);
  std::size_t orderCount = 19;
  while (orderCount > 4 && !runLengths[kCodeLengthOrder[orderCount - 1]]) --orderCount;

  out.Put(last ? 1 : 0, 1);
  out.Put(2, 2);  // dynamic Huffman codes
  out.Put(static_cast<std::uint32_t>(literals - 257), 5);
  out.Put(static_cast<std::uint32_t>(distances - 1), 5);
  out.Put(static_cast<std::uint32_t>(orderCount - 4), 4);
  for (std::size_t i = 0; i < orderCount; ++i) out.Put(runLengths[kCodeLengthOrder[i]], 3);
  for (const LengthRun& run : runs) {
    out.Put(runCodes[run.symbol], runLengths[run.symbol]);
    if (run.symbol == 16) out.Put(run.extra, 2);
    if (run.symbol == 17) out.Put(run.extra, 3);
    if (run.symbol == 18) out.Put(run.extra, 7);
  }
  for (const Symbol& s : symbols) {
    if (s.distance == 0) {
      out.Put(literalCodes[s.length], literalLengths[s.length]);
      continue;
    }
    const std::size_t lengthCode = kLengthCode[s.length];
    out.Put(literalCodes[257 + lengthCode], literalLengths[257 + lengthCode]);
    out.Put(s.length - kLengthBase[lengthCode], kLengthExtra[lengthCode]);
    const auto distanceCode = static_cast<std::size_t>(DistanceCode(s.distance));
    out.Put(distanceCodes[distanceCode], distanceLengths[distanceCode]);
    out.Put(s.distance - kDistanceBase[distanceCode], kDistanceExtra[distanceCode]);
  }
  out.Put(literalCodes[256], literalLengths[256]);
}

// How many bytes from a and b agree, at most `limit`.
int MatchLength(const std::uint8_t* a, const std::uint8_t* b, int limit) {
  int n = 0;
  for (; n + 8 <= limit; n += 8) {
    std::uint64_t x, y;
    std::memcpy(&x, a + n, 8);
    std::memcpy(&y, b + n, 8);
    if (x != y) {
      const std::uint64_t differ = x ^ y;
      // The first byte in memory is the low one of a little-endian word.
      return n + (std::endian::native == std::endian::little ? std::countr_zero(differ)
                                                             : std::countl_zero(differ)) /
                     8;
    }
  }
  while (n < limit && a[n] == b[n]) ++n;
  return n;
}

std::uint32_t Adler32(const std::uint8_t* data, std::size_t size) {
  // The sums may grow this many bytes before they must be reduced.
  constexpr std::size_t kMostBeforeModulo = 5552;
  std::uint32_t a = 1, b = 0;
  while (size > 0) {
    std::size_t n = std::min(size, kMostBeforeModulo);
    size -= n;
    // Sixteen bytes at a time: b gains 16 a and the bytes weighted by how
    // many sums they are in, which the compiler does in vector registers.
    for (; n >= 16; n -= 16, data += 16) {
      std::uint32_t sum = 0, weighted = 0;
      for (int i = 0; i < 16; ++i) {
        sum += data[i];
        weighted += static_cast<std::uint32_t>(16 - i) * data[i];
      }
      b += 16 * a + weighted;
      a += sum;
    }
    for (; n > 0; --n) {
      a += *data++;
      b += a;
    }
    a %= 65521;
    b %= 65521;
  }
  return b << 16 | a;
}

// Finds earlier places with the same first three bytes through a hash of
// them: `head` holds the latest place of each hash, `previous` the one
// before each place in the window.
class MatchFinder {
 public:
  MatchFinder(const std::uint8_t* data, std::size_t size, std::size_t rowBytes)
      : data_(data),
        size_(size),
        rowBytes_(rowBytes),
        head_(std::size_t{1} << kHashBits, -1),
        previous_(kWindow, -1) {}

  void Insert(std::size_t at) {
    if (at + kMinMatch > size_) return;
    const std::uint32_t h = Hash(at);
    previous_[at & (kWindow - 1)] = head_[h];
    head_[h] = static_cast<std::int32_t>(at);
  }

  // The longest match for the bytes at `at` (0 for none) and its distance:
  // the byte before and the row above first, where a picture's matches
  // mostly are, then the places of the same hash.
  int Find(std::size_t at, int& distance) const {
    if (at + kMinMatch > size_) return 0;
    const int limit = static_cast<int>(std::min<std::size_t>(kMaxMatch, size_ - at));
    int best = kMinMatch - 1;
    for (const std::size_t back : {std::size_t{1}, rowBytes_}) {
      if (back == 0 || back > at) continue;
      const int length = MatchLength(data_ + at - back, data_ + at, limit);
      if (length > best) {
        best = length;
        distance = static_cast<int>(back);
        if (length >= limit) return best;
      }
    }
    std::int32_t candidate = head_[Hash(at)];
    for (int chain = kMaxChain; candidate >= 0 && chain > 0; --chain) {
      const auto from = static_cast<std::size_t>(candidate);
      if (at - from > kWindow) break;
      if (data_[from + static_cast<std::size_t>(best)] ==
          data_[at + static_cast<std::size_t>(best)]) {
        const int length = MatchLength(data_ + from, data_ + at, limit);
        if (length > best) {
          best = length;
          distance = static_cast<int>(at - from);
          if (length >= limit) break;
        }
      }
      const std::int32_t next = previous_[from & (kWindow - 1)];
      if (next >= candidate) break;  // overwritten: out of the window
      candidate = next;
    }
    if (best < kMinMatch || (best == kMinMatch && distance > kFarForShortMatch)) return 0;
    return best;
  }

 private:
  std::uint32_t Hash(std::size_t at) const {
    const std::uint32_t v = data_[at] | data_[at + 1] << 8 | data_[at + 2] << 16;
    return (v * 2654435761u) >> (32 - kHashBits);
  }

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t rowBytes_;
  std::vector<std::int32_t> head_, previous_;
};

}  // namespace

std::string ZlibCompress(const std::uint8_t* data, std::size_t size, std::size_t rowBytes) {
  std::string out = "\x78\x9c";  // deflate with a 32 KB window, default level
  BitWriter bits(out);
  MatchFinder matches(data, size, rowBytes < kWindow ? rowBytes : 0);
  std::vector<Symbol> symbols;
  symbols.reserve(std::min(size, kBlockSymbols) + 1);
  const auto literal = [&](std::size_t at) { symbols.push_back({data[at], 0}); };
  const auto match = [&](int length, int distance) {
    symbols.push_back({static_cast<std::uint16_t>(length), static_cast<std::uint16_t>(distance)});
  };
  // Greedy with one step of look-ahead: a short match is put off when the
  // next byte starts a longer one.
  std::size_t at = 0;
  int length = 0, distance = 0;
  bool foundAhead = false;
  while (at < size) {
    if (!foundAhead) length = matches.Find(at, distance);
    foundAhead = false;
    if (length >= kMinMatch && length < kLazyLength && at + 1 < size) {
      matches.Insert(at);
      int nextDistance = 0;
      const int next = matches.Find(at + 1, nextDistance);
      if (next > length) {
        literal(at);
        ++at;
        length = next;
        distance = nextDistance;
        foundAhead = true;
      } else {
        match(length, distance);
        for (std::size_t i = at + 1; i < at + static_cast<std::size_t>(length); ++i)
          matches.Insert(i);
        at += static_cast<std::size_t>(length);
      }
    } else if (length >= kMinMatch) {
      match(length, distance);
      // The places inside a long match are found again through the byte
      // before and the row above; only its ends go into the hash.
      const std::size_t end = at + static_cast<std::size_t>(length);
      if (length <= kLongMatch) {
        for (std::size_t i = at; i < end; ++i) matches.Insert(i);
      } else {
        for (std::size_t i = at; i < at + kMinMatch; ++i) matches.Insert(i);
        for (std::size_t i = end - kMinMatch; i < end; ++i) matches.Insert(i);
      }
      at = end;
    } else {
      literal(at);
      matches.Insert(at);
      ++at;
    }
    if (symbols.size() >= kBlockSymbols && !foundAhead) {
      WriteBlock(bits, symbols, false);
      symbols.clear();
    }
  }
  WriteBlock(bits, symbols, true);
  bits.Flush();
  const std::uint32_t check = Adler32(data, size);
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((check >> shift) & 0xFF);
  return out;
}

std::uint32_t Crc32(std::uint32_t crc, const void* data, std::size_t size) {
  static constexpr std::array<std::uint32_t, 256> kTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    return table;
  }();
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i) crc = kTable[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

}  // namespace antcalc
