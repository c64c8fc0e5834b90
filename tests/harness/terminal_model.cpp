#include "harness/terminal_model.h"

#include <vterm.h>

#include <utility>

namespace antcalc::harness {

struct TerminalModel::Emulator {
  VTerm* terminal = nullptr;
  VTermScreen* screen = nullptr;
  std::string answers;
  bool cursorVisible = true;
  bool alternateScreen = false;

  ~Emulator() {
    if (terminal) vterm_free(terminal);
  }
};

namespace {

void KeepAnswer(const char* bytes, std::size_t length, void* user) {
  static_cast<TerminalModel::Emulator*>(user)->answers.append(bytes, length);
}

int KeepProperty(VTermProp property, VTermValue* value, void* user) {
  auto& emulator = *static_cast<TerminalModel::Emulator*>(user);
  if (property == VTERM_PROP_CURSORVISIBLE) emulator.cursorVisible = value->boolean != 0;
  if (property == VTERM_PROP_ALTSCREEN) emulator.alternateScreen = value->boolean != 0;
  return 1;
}

const VTermScreenCallbacks kScreenCallbacks = {
    .damage = nullptr,
    .moverect = nullptr,
    .movecursor = nullptr,
    .settermprop = KeepProperty,
    .bell = nullptr,
    .resize = nullptr,
    .sb_pushline = nullptr,
    .sb_popline = nullptr,
};

// xterm's default palette: libvterm 0.1 has a cube and a grey ramp of its
// own, and the program picks its 256-colour numbers by xterm's values.
void XtermPaletteEntry(int index, CellColor& color) {
  static constexpr std::uint8_t kAnsi[16][3] = {
      {0, 0, 0},     {205, 0, 0},     {0, 205, 0},     {205, 205, 0},  {0, 0, 238}, {205, 0, 205},
      {0, 205, 205}, {229, 229, 229}, {127, 127, 127}, {255, 0, 0},    {0, 255, 0}, {255, 255, 0},
      {92, 92, 255}, {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
  static constexpr std::uint8_t kCube[6] = {0, 0x5F, 0x87, 0xAF, 0xD7, 0xFF};
  if (index < 16) {
    color.red = kAnsi[index][0], color.green = kAnsi[index][1], color.blue = kAnsi[index][2];
  } else if (index < 232) {
    const int cube = index - 16;
    color.red = kCube[cube / 36], color.green = kCube[cube / 6 % 6], color.blue = kCube[cube % 6];
  } else {
    color.red = color.green = color.blue = static_cast<std::uint8_t>(8 + 10 * (index - 232));
  }
}

CellColor ColorOf(const VTermScreen* screen, VTermColor color) {
  CellColor result;
  if (VTERM_COLOR_IS_DEFAULT_FG(&color) || VTERM_COLOR_IS_DEFAULT_BG(&color)) {
    vterm_screen_convert_color_to_rgb(screen, &color);
  } else if (VTERM_COLOR_IS_INDEXED(&color)) {
    result.kind = CellColor::Kind::Palette;
    result.index = color.indexed.idx;
    XtermPaletteEntry(result.index, result);
    return result;
  } else {
    result.kind = CellColor::Kind::Rgb;
  }
  result.red = color.rgb.red;
  result.green = color.rgb.green;
  result.blue = color.rgb.blue;
  return result;
}

void AppendUtf8(char32_t c, std::string& text) {
  if (c < 0x80) {
    text.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    text.push_back(static_cast<char>(0xC0 | (c >> 6)));
    text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    text.push_back(static_cast<char>(0xE0 | (c >> 12)));
    text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    text.push_back(static_cast<char>(0xF0 | (c >> 18)));
    text.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// libvterm marks the right half of a wide character with this.
constexpr std::uint32_t kWideRightHalf = 0xFFFFFFFF;

VTermScreenCell CellAt(const VTermScreen* screen, int column, int row) {
  VTermScreenCell cell{};
  vterm_screen_get_cell(screen, VTermPos{row, column}, &cell);
  return cell;
}

}  // namespace

TerminalModel::TerminalModel(int columns, int rows)
    : columns_(columns), rows_(rows), emulator_(std::make_unique<Emulator>()) {
  Emulator& e = *emulator_;
  e.terminal = vterm_new(rows, columns);
  vterm_set_utf8(e.terminal, 1);
  vterm_output_set_callback(e.terminal, KeepAnswer, &e);
  e.screen = vterm_obtain_screen(e.terminal);
  vterm_screen_set_callbacks(e.screen, &kScreenCallbacks, &e);
  vterm_screen_enable_altscreen(e.screen, 1);
  vterm_screen_reset(e.screen, 1);
}

TerminalModel::TerminalModel(TerminalModel&&) noexcept = default;
TerminalModel& TerminalModel::operator=(TerminalModel&&) noexcept = default;
TerminalModel::~TerminalModel() = default;

void TerminalModel::Feed(std::string_view bytes) {
  std::string passed;
  passed.reserve(bytes.size());
  passed = heldUtf8_;
  heldUtf8_.clear();
  tracker_.Filter(bytes, passed);
  // A character cut between two reads waits for its other bytes: libvterm
  // shows each half as a character of its own.
  std::size_t lead = passed.size();
  for (std::size_t back = 1; back <= 3 && back <= passed.size(); ++back) {
    const auto byte = static_cast<unsigned char>(passed[passed.size() - back]);
    if ((byte & 0xC0) == 0x80) continue;
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    if (length > back) lead = passed.size() - back;
    break;
  }
  heldUtf8_ = passed.substr(lead);
  passed.resize(lead);
  vterm_input_write(emulator_->terminal, passed.data(), passed.size());
}

void TerminalModel::Resize(int columns, int rows) {
  columns_ = columns;
  rows_ = rows;
  vterm_set_size(emulator_->terminal, rows, columns);
}

std::string TerminalModel::Row(int row) const {
  std::string text;
  for (int column = 0; column < columns_; ++column) {
    const VTermScreenCell cell = CellAt(emulator_->screen, column, row);
    if (cell.chars[0] == kWideRightHalf) continue;
    if (cell.chars[0] == 0) text.push_back(' ');
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i)
      AppendUtf8(cell.chars[i], text);  // a character and its combining marks
  }
  return text;
}

char32_t TerminalModel::At(int column, int row) const {
  const std::uint32_t c = CellAt(emulator_->screen, column, row).chars[0];
  if (c == kWideRightHalf) return 0;
  return c == 0 ? U' ' : static_cast<char32_t>(c);
}

CellAttributes TerminalModel::Attributes(int column, int row) const {
  const VTermScreenCell cell = CellAt(emulator_->screen, column, row);
  CellAttributes attributes;
  attributes.foreground = ColorOf(emulator_->screen, cell.fg);
  attributes.background = ColorOf(emulator_->screen, cell.bg);
  attributes.bold = cell.attrs.bold;
  attributes.underline = cell.attrs.underline != 0;
  attributes.blink = cell.attrs.blink;
  attributes.reverse = cell.attrs.reverse;
  attributes.italic = cell.attrs.italic;
  return attributes;
}

int TerminalModel::CursorColumn() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(emulator_->terminal), &position);
  return position.col;
}

int TerminalModel::CursorRow() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(emulator_->terminal), &position);
  return position.row;
}

bool TerminalModel::CursorVisible() const {
  return emulator_->cursorVisible;
}
bool TerminalModel::AlternateScreen() const {
  return emulator_->alternateScreen;
}

std::string TerminalModel::TakeAnswers() {
  return std::exchange(emulator_->answers, {});
}

}  // namespace antcalc::harness
