// The making of cases. Every choice goes through one source of choices: a
// seeded generator for the driver, the input's bytes for libFuzzer. Nothing
// else (no clock, no library distribution, whose results differ between
// standard libraries) decides anything, so a seed always makes the same case.
#include "fuzz/fuzz_case.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <random>
#include <string_view>

#include "fuzz/key_script.h"
#include "graphics/adapter_modes.h"
#include "terminal/key_decoder.h"
#include "text/utf8.h"

namespace antcalc::fuzz {

namespace {

// Long cases stop here, so that no case runs without bound.
constexpr std::size_t kMostKeys = 20000;

class Choices {
 public:
  virtual ~Choices() = default;
  // Whether the choices are used up; every later choice is 0.
  virtual bool Exhausted() const = 0;

  // A number in [0, n).
  std::uint64_t Below(std::uint64_t n) {
    if (n <= 1) return 0;
    return Bits(n <= 0x100 ? 1 : n <= 0x10000 ? 2 : 4) % n;
  }
  int Between(int low, int high) {
    return low + static_cast<int>(Below(static_cast<std::uint64_t>(high - low + 1)));
  }
  // Used-up choices answer "no", so that no loop on OneIn runs for ever.
  bool OneIn(std::uint64_t n) { return n <= 1 || Below(n) == n - 1; }
  // An index into `weights`, each as likely as its weight.
  std::size_t Weighted(std::initializer_list<int> weights) {
    int total = 0;
    for (int w : weights) total += w;
    auto pick = static_cast<int>(Below(static_cast<std::uint64_t>(total)));
    std::size_t index = 0;
    for (int w : weights) {
      if (pick < w) return index;
      pick -= w;
      ++index;
    }
    return weights.size() - 1;
  }
  template <typename T, std::size_t N>
  const T& Pick(const std::array<T, N>& items) {
    return items[Below(N)];
  }

 protected:
  // At least `bytes` bytes' worth of choice bits.
  virtual std::uint64_t Bits(int bytes) = 0;
};

// splitmix64: consecutive seeds give unrelated generator states.
std::uint64_t MixSeed(std::uint64_t seed) {
  std::uint64_t z = seed + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

class SeededChoices : public Choices {
 public:
  explicit SeededChoices(std::uint64_t seed) : random_(MixSeed(seed)) {}
  bool Exhausted() const override { return false; }

 protected:
  std::uint64_t Bits(int) override { return random_(); }

 private:
  std::mt19937_64 random_;
};

// Reads the input bytes as choices: what libFuzzer mutates is then a choice
// of a key, a number or an answer, not bits of a generator's seed.
class ByteChoices : public Choices {
 public:
  ByteChoices(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Exhausted() const override { return next_ >= size_; }

 protected:
  std::uint64_t Bits(int bytes) override {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) {
      value <<= 8;
      if (next_ < size_) value |= data_[next_++];
    }
    return value;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t next_ = 0;
};

// The keys of a case as they are made.
class Keys {
 public:
  void Char(std::uint8_t c) { Add(KeyEvent::Character(c)); }
  void Text(std::string_view ascii) {
    for (char c : ascii) Char(static_cast<std::uint8_t>(c));
  }
  void Enter() { Char('\r'); }
  // A symbol typed as text (♪, ☺) whose byte is that of a control key.
  void Symbol(std::uint8_t c) { Add(KeyEvent::Text(c)); }
  void Scan(std::uint8_t code) { Add(KeyEvent::Scan(code)); }
  // Keys that no key script can type ('{', Alt and a key) are left out:
  // every case can be replayed as its script exactly.
  void Add(KeyEvent key) {
    if (keys_.size() < kMostKeys && HasScript(key)) keys_.push_back(key);
  }
  bool Full() const { return keys_.size() >= kMostKeys; }
  std::vector<KeyEvent>& All() { return keys_; }

 private:
  std::vector<KeyEvent> keys_;
};

// --- The alphabet ---

constexpr std::array<std::string_view, 52> kNumbers = {
    "2.5",
    "0.5",
    "1296",
    "145",
    "10",
    "1e308",
    "-1",
    "0",
    "$7FFFFFFF",
    "99999999999",
    "1",
    "2",
    "3",
    "15",
    "16",
    "0.1",
    "2000",
    "2000.1",
    "1e-300",
    "1e300",
    "1e-320",
    "1e400",
    "-0",
    "0.0",
    ".5",
    "5.",
    "1e",
    "$",
    "$FFFFFFFF",
    "-$1",
    "2147483647",
    "2147483648",
    "-2147483648",
    "9223372036854775807",
    "9223372036854775808",
    "1.7976931348623157e308",
    "4.9e-324",
    "nan",
    "inf",
    "0x10",
    "1,5",
    "2.5.5",
    "1e+5",
    "+3",
    "00000000000000000000001",
    "432",
    "144",
    "28",
    "-2.5",
    "1E-10",
    "2.50000000000000000001",
    "$10",
};

constexpr std::array<std::uint8_t, 8> kAnswers = {'J', 'j', 'N', 'n', 'S', 's', 'D', 'd'};

constexpr std::array<std::uint8_t, 22> kScans = {
    scan::FunctionKey(1),
    scan::FunctionKey(2),
    scan::FunctionKey(3),
    scan::FunctionKey(4),
    scan::FunctionKey(5),
    scan::FunctionKey(6),
    scan::FunctionKey(7),
    scan::FunctionKey(8),
    scan::FunctionKey(9),
    scan::FunctionKey(10),
    scan::FunctionKey(11),
    scan::FunctionKey(12),
    scan::kUp,
    scan::kDown,
    scan::kLeft,
    scan::kRight,
    scan::kHome,
    scan::kEnd,
    scan::kPageUp,
    scan::kPageDown,
    scan::kInsert,
    scan::kDelete,
};

// Backspace, Escape, Ctrl-A, Ctrl-D, Ctrl-F, Ctrl-S: the line editor's keys.
void EditingKey(Choices& c, Keys& k) {
  constexpr std::array<std::uint8_t, 6> kEditing = {8, 27, 1, 4, 6, 19};
  k.Char(kEditing[c.Weighted({3, 1, 1, 2, 2, 1})]);
}

// A number made up: sign, digits, point, exponent, or a hexadecimal one.
void MadeNumber(Choices& c, Keys& k) {
  if (c.OneIn(8)) {
    k.Char('$');
    for (int i = c.Between(0, 10); i > 0; --i) k.Char("0123456789ABCDEFabcdef"[c.Below(22)]);
    return;
  }
  if (c.OneIn(4)) k.Char(c.OneIn(3) ? '+' : '-');
  for (int i = c.Between(0, 12); i > 0; --i) k.Char(static_cast<std::uint8_t>('0' + c.Below(10)));
  if (c.OneIn(2)) {
    k.Char('.');
    for (int i = c.Between(0, 8); i > 0; --i) k.Char(static_cast<std::uint8_t>('0' + c.Below(10)));
  }
  if (c.OneIn(4)) {
    k.Char(c.OneIn(2) ? 'e' : 'E');
    if (c.OneIn(2)) k.Char(c.OneIn(2) ? '-' : '+');
    for (int i = c.Between(0, 4); i > 0; --i) k.Char(static_cast<std::uint8_t>('0' + c.Below(10)));
  }
}

void Number(Choices& c, Keys& k) {
  if (c.Below(10) < 7) {
    k.Text(c.Pick(kNumbers));
  } else {
    MadeNumber(c, k);
  }
}

// A line longer than the editor takes, so that it runs into its bound and
// its echo wraps.
void LongLine(Choices& c, Keys& k) {
  for (int i = c.Between(100, 200); i > 0; --i)
    k.Char(c.OneIn(10) ? ' ' : static_cast<std::uint8_t>('0' + c.Below(10)));
}

void PrintableKey(Choices& c, Keys& k) {
  k.Char(static_cast<std::uint8_t>(c.Between(0x20, 0x7E)));
}

void AnyKey(Choices& c, Keys& k) {
  switch (c.Weighted({6, 2, 2, 1})) {
    case 0:
      PrintableKey(c, k);
      break;
    case 1:
      k.Scan(c.Pick(kScans));
      break;
    case 2:
      k.Enter();
      break;
    default:
      k.Char(static_cast<std::uint8_t>(c.Below(256)));
  }
}

// One token of the weighted alphabet.
void RandomToken(Choices& c, Keys& k) {
  switch (c.Weighted({140, 40, 40, 20, 10, 10, 30, 140, 120, 100, 40, 120, 30, 20, 10, 3})) {
    case 0:
      k.Char(static_cast<std::uint8_t>('0' + c.Below(10)));
      break;
    case 1:
      k.Char('.');
      break;
    case 2:
      k.Char(c.OneIn(2) ? 'e' : 'E');
      break;
    case 3:
      k.Char('-');
      break;
    case 4:
      k.Char('+');
      break;
    case 5:
      k.Char('$');
      break;
    case 6:
      k.Char(' ');
      break;
    case 7:
      k.Enter();
      break;
    case 8:
      k.Char(c.Pick(kAnswers));
      break;
    case 9:
      EditingKey(c, k);
      break;
    case 10:
      k.Scan(c.Pick(kScans));
      break;
    case 11:
      Number(c, k);
      k.Enter();
      break;
    case 12:
      Number(c, k);
      break;
    case 13:
      PrintableKey(c, k);
      break;
    case 14:
      if (c.OneIn(4)) {
        k.Symbol(c.OneIn(8) ? 0x7F : static_cast<std::uint8_t>(c.Between(1, 31)));
      } else {
        k.Char(static_cast<std::uint8_t>(c.Below(256)));
      }
      break;
    default:
      LongLine(c, k);
  }
}

// --- Answers that follow the program's questions ---

constexpr std::array<std::string_view, 11> kDiameters = {"0.5", "2.5", "1",   "0.1",  "0.05",  "2",
                                                         "1.5", "25",  "500", "2000", "1e-300"};
constexpr std::array<std::string_view, 8> kFocalLengths = {"0.5", "0.3",   "1",     "10",
                                                           "2.5", "1e300", "1e-10", "0.05"};
constexpr std::array<std::string_view, 8> kDishFrequencies = {"1296",  "145",   "10",  "2320",
                                                              "10368", "1e300", "432", "1e-300"};
constexpr std::array<std::string_view, 8> kYagiFrequencies = {"145", "432",   "1296",  "28",
                                                              "50",  "144.3", "0.001", "1e300"};
constexpr std::array<std::string_view, 9> kRefused = {"0", "-1", "x", "1e400", "2,5",
                                                      " ", "$",  "-", "1e"};

// A typed answer to a number question: now and then refused first, typed
// with corrections, or brought back from the line before.
void NumberAnswer(Choices& c, Keys& k, std::string_view good) {
  if (c.OneIn(5)) {
    k.Text(c.Pick(kRefused));
    k.Enter();
  }
  if (c.OneIn(8)) {
    PrintableKey(c, k);
    EditingKey(c, k);
  }
  if (c.OneIn(10)) {
    k.Char(c.OneIn(2) ? 4 : 6);  // Ctrl-D, Ctrl-F: the previous line
  } else {
    k.Text(good);
  }
  if (c.OneIn(10)) {
    k.Char(' ');
    Number(c, k);  // more on the same line
  }
  k.Enter();
}

// A J/N answer; now and then keys that the question ignores come first.
void YesNo(Choices& c, Keys& k, bool yes) {
  while (c.OneIn(6)) AnyKey(c, k);
  k.Char(yes ? (c.OneIn(4) ? 'j' : 'J') : (c.OneIn(4) ? 'n' : 'N'));
}

void DiagramKey(Choices& c, Keys& k) {
  AnyKey(c, k);
}

void DishPass(Choices& c, Keys& k, int depth) {
  if (k.Full()) return;
  NumberAnswer(c, k, c.Pick(kDiameters));
  NumberAnswer(c, k, c.Pick(kFocalLengths));
  NumberAnswer(c, k, c.Pick(kDishFrequencies));
  if (c.OneIn(6)) {
    AnyKey(c, k);
    k.Enter();
  }
  const bool toScreen = c.Below(3) < 2;
  k.Char(toScreen ? (c.OneIn(4) ? 's' : 'S') : (c.OneIn(4) ? 'd' : 'D'));
  k.Enter();
  if (toScreen) {
    const bool gain = c.OneIn(2);
    YesNo(c, k, gain);
    if (gain) {
      const bool again = depth > 0 && c.OneIn(3);
      YesNo(c, k, again);
      if (again) DishPass(c, k, depth - 1);
    }
  }
  const bool graphic = c.OneIn(3);
  YesNo(c, k, graphic);
  if (graphic) DiagramKey(c, k);
  const bool again = depth > 0 && c.OneIn(2);
  YesNo(c, k, again);
  if (again) DishPass(c, k, depth - 1);
}

void YagiRounds(Choices& c, Keys& k) {
  AnyKey(c, k);  // the rules screen
  for (int round = c.Between(1, 3); round > 0 && !k.Full(); --round) {
    NumberAnswer(c, k, c.Pick(kYagiFrequencies));
    if (c.OneIn(4)) {
      k.Text(c.Pick(std::array<std::string_view, 6>{"2", "16", "0", "-3", "x", "99999999999"}));
      k.Enter();
    }
    k.Text(std::to_string(c.Between(3, 15)));
    k.Enter();
    const bool graphic = c.OneIn(2);
    YesNo(c, k, graphic);
    if (graphic) DiagramKey(c, k);
    // Any key but N asks for another calculation.
    if (round > 1) {
      if (c.OneIn(3)) AnyKey(c, k);
      YesNo(c, k, true);
    } else {
      YesNo(c, k, false);
    }
  }
}

void MenuChoiceKeys(Choices& c, Keys& k, int choice) {
  if (c.OneIn(10)) k.Char(' ');
  k.Text(std::to_string(choice));
  k.Enter();
}

void DialogueKeys(Choices& c, Keys& k) {
  for (int round = c.Between(1, 3); round > 0 && !k.Full(); --round) {
    switch (c.Weighted({45, 45, 10})) {
      case 0:
        MenuChoiceKeys(c, k, 1);
        DiagramKey(c, k);
        DishPass(c, k, c.Between(0, 4));
        break;
      case 1:
        MenuChoiceKeys(c, k, 2);
        YagiRounds(c, k);
        break;
      default:
        k.Text(c.Pick(std::array<std::string_view, 7>{"9", "x", "", " 1 2", "0", "3", "-1"}));
        k.Enter();
    }
    // The exit question: J ends, any other key shows the menu again.
    if (round == 1 && c.OneIn(3)) {
      YesNo(c, k, true);
    } else if (c.OneIn(3)) {
      AnyKey(c, k);
    } else {
      YesNo(c, k, false);
    }
  }
}

// Changes a few keys anywhere: the answers go astray in places a plan
// would not think of.
void Mutate(Choices& c, std::vector<KeyEvent>& keys, int count) {
  for (int i = 0; i < count && !keys.empty(); ++i) {
    const auto at = static_cast<std::ptrdiff_t>(c.Below(keys.size()));
    Keys token;
    switch (c.Weighted({4, 3, 3, 1})) {
      case 0:
        RandomToken(c, token);
        keys.insert(keys.begin() + at, token.All().begin(), token.All().end());
        break;
      case 1:
        keys.erase(keys.begin() + at, keys.begin() + std::min<std::ptrdiff_t>(
                                                         at + c.Between(1, 3),
                                                         static_cast<std::ptrdiff_t>(keys.size())));
        break;
      case 2:
        RandomToken(c, token);
        if (!token.All().empty()) keys[static_cast<std::size_t>(at)] = token.All().front();
        break;
      default: {
        const auto end = std::min<std::ptrdiff_t>(at + c.Between(1, 20),
                                                  static_cast<std::ptrdiff_t>(keys.size()));
        std::vector<KeyEvent> copy(keys.begin() + at, keys.begin() + end);
        keys.insert(keys.begin() + end, copy.begin(), copy.end());
      }
    }
    if (keys.size() > kMostKeys) keys.resize(kMostKeys);
  }
}

void TokenKeys(Choices& c, Keys& k) {
  if (c.Below(10) < 7) {
    const bool dish = c.OneIn(2);
    MenuChoiceKeys(c, k, dish ? 1 : 2);
    AnyKey(c, k);  // the diagram or the rules
  }
  const int tokens = c.OneIn(10) ? c.Between(1, 1500) : c.Between(1, 300);
  for (int i = 0; i < tokens && !k.Full() && !c.Exhausted(); ++i) RandomToken(c, k);
}

// Passes nested one inside the other, up to the bound of open passes and a
// few beyond, half of them through the gain screen.
void NestingKeys(Choices& c, Keys& k) {
  MenuChoiceKeys(c, k, 1);
  DiagramKey(c, k);
  for (int passes = c.Between(395, 405); passes > 0 && !k.Full(); --passes) {
    k.Text(c.Pick(std::array<std::string_view, 3>{"0.5\r0.5\r1296\r", "2.5\r1\r145\r",
                                                  "0.1\r0.05\r10368\r"}));
    if (c.OneIn(2)) {
      k.Text("S\rJJ");  // the gain screen's further calculation
    } else {
      k.Text(c.OneIn(2) ? "S\rNNJ" : "D\rNJ");
    }
  }
  for (int i = c.Between(0, 20); i > 0; --i) k.Char('N');
}

// --- Terminal bytes ---

constexpr std::array<std::string_view, 41> kSequences = {
    "[A",   "[B",   "[C",   "[D",   "OA",   "OB",   "OC",   "OD",   "[H",  "OH",  "[1~",
    "[7~",  "[F",   "OF",   "[4~",  "[8~",  "[5~",  "[6~",  "[2~",  "[3~", "OP",  "OQ",
    "OR",   "OS",   "[11~", "[12~", "[13~", "[14~", "[[A",  "[[B",  "[[C", "[[D", "[[E",
    "[15~", "[17~", "[18~", "[19~", "[20~", "[21~", "[23~", "[24~",
};

constexpr std::array<std::string_view, 9> kReplies = {
    "\x1b[?62;22c",       "\x1b[4;600;800t",    "\x1b[?1;0;1024S",
    "\x1b[12;40R",        "\x1bP1$r0m\x1b\\",   "\x1b]11;rgb:0000/0000/0000\a",
    "\x1b_Gi=1;OK\x1b\\", "\x1b[?2;0;640;480S", "\x1b]10;rgb:ffff/ffff/ffff\x1b\\",
};

// Characters with a code page 437 byte, and some without.
constexpr std::array<char32_t, 16> kCharacters = {U'ä', U'ö', U'ü', U'Ä', U'Ö', U'Ü', U'ß', U'é',
                                                  U'°', U'±', U'²', U'µ', U'½', U'€', U'═', U'☺'};

void AppendSequence(Choices& c, std::string& bytes) {
  std::string_view sequence = c.Pick(kSequences);
  bytes += '\x1b';
  // Modified keys: CSI 1;5A, CSI 3;2~, SS3 5P.
  if (c.OneIn(4) && sequence.size() >= 2) {
    std::string modified(sequence.substr(0, sequence.size() - 1));
    if (modified == "[" || modified == "O") modified += '1';
    modified += ';';
    modified += static_cast<char>('2' + c.Below(7));
    modified += sequence.back();
    bytes += modified;
  } else {
    bytes += sequence;
  }
}

std::string TerminalBytes(Choices& c) {
  std::string bytes;
  const std::size_t target = c.OneIn(10) ? c.Between(1, 3000) : c.Between(1, 600);
  if (c.Below(10) < 6) bytes += c.OneIn(2) ? "1\r " : "2\r ";
  while (bytes.size() < target && !c.Exhausted()) {
    switch (c.Weighted({30, 10, 5, 8, 4, 3, 12, 4, 3, 3, 1, 2})) {
      case 0: {
        Keys k;
        RandomToken(c, k);
        for (const KeyEvent& key : k.All()) {
          if (key.kind != KeyEvent::Kind::Character || key.code >= 0x80) continue;
          bytes += static_cast<char>(key.code);
        }
        if (c.OneIn(3)) bytes += c.Pick(std::array<std::string_view, 3>{"\r", "\n", "\r\n"});
        break;
      }
      case 1:
        bytes += static_cast<char>(c.Between(0x20, 0x7E));
        break;
      case 2:
        bytes += static_cast<char>(c.OneIn(8) ? 0x7F : c.Between(0, 31));
        break;
      case 3:
        if (c.OneIn(2)) {
          AppendUtf8(bytes, c.Pick(kCharacters));
        } else {
          char32_t code = static_cast<char32_t>(c.Below(0x110000));
          if (code >= 0xD800 && code <= 0xDFFF) code = 0xFFFD;
          AppendUtf8(bytes, code);
        }
        break;
      case 4:
        bytes += c.Pick(std::array<std::string_view, 8>{"\x80", "\xBF", "\xC0\xAF", "\xE0\x80\xAF",
                                                        "\xED\xA0\x80", "\xF5\x80\x80\x80", "\xFE",
                                                        "\xFF"});
        break;
      case 5: {
        // The first bytes of a character cut off.
        std::string whole;
        AppendUtf8(whole, c.OneIn(2) ? c.Pick(kCharacters) : U'\U0001F600');
        bytes += whole.substr(0, c.Between(1, static_cast<int>(whole.size()) - 1));
        break;
      }
      case 6:
        AppendSequence(c, bytes);
        break;
      case 7: {
        std::string whole = "\x1b";
        whole += c.Pick(kSequences);
        bytes += whole.substr(0, c.Between(1, static_cast<int>(whole.size()) - 1));
        break;
      }
      case 8: {
        // A sequence that is no key: parameters, intermediates, a final.
        bytes += c.OneIn(2) ? "\x1b[" : "\x1bO";
        for (int i = c.Between(0, 6); i > 0; --i) bytes += static_cast<char>(c.Between(0x30, 0x3F));
        if (c.OneIn(4)) bytes += static_cast<char>(c.Between(0x20, 0x2F));
        bytes += static_cast<char>(c.Between(0x40, 0x7E));
        break;
      }
      case 9:
        bytes += c.Pick(kReplies);
        break;
      case 10:
        // Unfinished and too long to be a key or a reply.
        if (c.OneIn(2)) {
          bytes += "\x1b[";
          bytes.append(static_cast<std::size_t>(c.Between(30, 60)), '1');
        } else {
          bytes += "\x1bP";
          bytes.append(static_cast<std::size_t>(c.Between(4090, 4200)), 'q');
        }
        break;
      default:
        bytes += c.OneIn(2) ? "\x1b" : "\x1b\x1b";
    }
  }
  // 3 is Ctrl-C, which a terminal in raw mode sends for Ctrl-Break: it ends
  // the program, so it comes in one case in twenty, not wherever a random
  // byte happens to be 3.
  std::erase(bytes, '\x03');
  if (c.OneIn(20))
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(c.Below(bytes.size() + 1)), '\x03');
  return bytes;
}

// The bytes as a terminal delivers them: in reads of any length, and now and
// then the wait for the rest of a sequence runs out between two reads.
void DecodeTerminalBytes(Choices& c, std::string_view bytes, Keys& k) {
  KeyDecoder decoder;
  std::vector<KeyEvent> decoded;
  while (!bytes.empty()) {
    const std::size_t length = std::min<std::size_t>(bytes.size(), c.Between(1, 32));
    DecodeKeys(decoder, bytes.substr(0, length), decoded);
    bytes.remove_prefix(length);
    // A key's sequence comes at once and waits briefly for its rest; a reply
    // may come in pieces and is waited for longer: its wait runs out rarely.
    if (AwaitingMore(decoder) && c.OneIn(MoreWaitMs(decoder) > 100 ? 50 : 3))
      FlushKeys(decoder, decoded);
  }
  FlushKeys(decoder, decoded);
  for (const KeyEvent& key : decoded) k.Add(key);
}

void ChooseSetting(Choices& c, FuzzCase& fuzzCase) {
  fuzzCase.adapter = c.OneIn(2) ? kVgaAdapter : kCgaAdapter;
  fuzzCase.colors = c.OneIn(2);
  fuzzCase.printer = static_cast<PrinterKind>(c.Weighted({46, 9, 9, 9, 9, 9, 9}));
}

}  // namespace

FuzzCase MakeCase(std::uint64_t seed) {
  SeededChoices c(seed);
  FuzzCase fuzzCase;
  fuzzCase.seed = seed;
  ChooseSetting(c, fuzzCase);
  Keys k;
  switch (c.Weighted({45, 35, 19, 1})) {
    case 0:
      fuzzCase.kind = CaseKind::Dialogue;
      DialogueKeys(c, k);
      Mutate(c, k.All(), c.OneIn(4) ? 0 : c.Between(1, 6));
      break;
    case 1:
      fuzzCase.kind = CaseKind::Tokens;
      TokenKeys(c, k);
      break;
    case 2:
      fuzzCase.kind = CaseKind::Bytes;
      DecodeTerminalBytes(c, TerminalBytes(c), k);
      break;
    default:
      fuzzCase.kind = CaseKind::Nesting;
      // Hundreds of reports into a stalled pipe would wait out hundreds of
      // timeouts.
      if (fuzzCase.printer == PrinterKind::StalledPipe) fuzzCase.printer = PrinterKind::File;
      NestingKeys(c, k);
      Mutate(c, k.All(), c.Between(0, 2));
  }
  // Ctrl-Break somewhere in one case in twenty (the terminal bytes have
  // their own).
  if (fuzzCase.kind != CaseKind::Bytes && c.OneIn(20) && !k.All().empty())
    k.All().insert(k.All().begin() + static_cast<std::ptrdiff_t>(c.Below(k.All().size())),
                   KeyEvent::Break());
  fuzzCase.keys = std::move(k.All());
  return fuzzCase;
}

FuzzCase MakeCaseFromBytes(const std::uint8_t* data, std::size_t size) {
  FuzzCase fuzzCase;
  if (size == 0) return fuzzCase;
  const std::uint8_t setting = data[0];
  fuzzCase.adapter = (setting & 1) ? kVgaAdapter : kCgaAdapter;
  fuzzCase.colors = (setting & 2) != 0;
  fuzzCase.printer = static_cast<PrinterKind>((setting >> 2) % kPrinterKinds);
  ByteChoices c(data + 1, size - 1);
  Keys k;
  switch (setting >> 6) {
    case 0:
    case 1:
      fuzzCase.kind = CaseKind::Tokens;
      while (!c.Exhausted() && !k.Full()) RandomToken(c, k);
      break;
    case 2:
      fuzzCase.kind = CaseKind::Dialogue;
      while (!c.Exhausted() && !k.Full()) DialogueKeys(c, k);
      break;
    default: {
      // The rest of the input is what the terminal sent.
      fuzzCase.kind = CaseKind::Bytes;
      KeyDecoder decoder;
      std::vector<KeyEvent> decoded;
      DecodeKeys(decoder, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1),
                 decoded);
      FlushKeys(decoder, decoded);
      for (const KeyEvent& key : decoded) k.Add(key);
    }
  }
  fuzzCase.keys = std::move(k.All());
  return fuzzCase;
}

const char* CaseKindName(CaseKind kind) {
  switch (kind) {
    case CaseKind::Dialogue:
      return "dialogue";
    case CaseKind::Tokens:
      return "tokens";
    case CaseKind::Bytes:
      return "terminal bytes";
    case CaseKind::Nesting:
      return "nested passes";
  }
  return "?";
}

const char* PrinterKindName(PrinterKind kind) {
  switch (kind) {
    case PrinterKind::File:
      return "file";
    case PrinterKind::Full:
      return "full";
    case PrinterKind::MissingFolder:
      return "missing folder";
    case PrinterKind::Fifo:
      return "fifo";
    case PrinterKind::DanglingLink:
      return "dangling link";
    case PrinterKind::Folder:
      return "folder";
    case PrinterKind::StalledPipe:
      return "stalled pipe";
  }
  return "?";
}

}  // namespace antcalc::fuzz
