#include "harness/terminal_model.h"

#include <algorithm>
#include <cstdlib>

namespace antcalc::harness {

TerminalModel::TerminalModel(int columns, int rows)
    : columns_(columns), rows_(rows), cells_(static_cast<std::size_t>(columns * rows), U' ') {}

void TerminalModel::Feed(std::string_view bytes) {
  for (const char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    switch (state_) {
      case State::Ground:
        if (utf8Pending_ > 0 && (b & 0xC0) == 0x80) {
          utf8Code_ = (utf8Code_ << 6) | (b & 0x3F);
          if (--utf8Pending_ == 0) Print(utf8Code_);
        } else if (b == 0x1B) {
          utf8Pending_ = 0;
          state_ = State::Escape;
        } else if (b < 0x20 || b == 0x7F) {
          Control(ch);
        } else if (b < 0x80) {
          Print(b);
        } else if ((b & 0xE0) == 0xC0) {
          utf8Code_ = b & 0x1F, utf8Pending_ = 1;
        } else if ((b & 0xF0) == 0xE0) {
          utf8Code_ = b & 0x0F, utf8Pending_ = 2;
        } else if ((b & 0xF8) == 0xF0) {
          utf8Code_ = b & 0x07, utf8Pending_ = 3;
        }
        break;
      case State::Escape:
        Escape(ch);
        break;
      case State::EscapeIntermediate:  // e.g. ESC ( B: the charset byte
        state_ = State::Ground;
        break;
      case State::Csi:
        if (b >= 0x40 && b <= 0x7E) {
          CsiDispatch(ch);
          state_ = State::Ground;
        } else {
          parameters_.push_back(ch);
        }
        break;
      case State::String:  // OSC, DCS, APC: up to BEL or ESC backslash
        if (b == 0x07 || (stringEscape_ && b == '\\')) state_ = State::Ground;
        stringEscape_ = b == 0x1B;
        break;
    }
  }
}

std::string TerminalModel::Row(int row) const {
  std::string text;
  for (int column = 0; column < columns_; ++column) {
    const char32_t c = cells_[Index(column, row)];
    if (c < 0x80) {
      text.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      text.push_back(static_cast<char>(0xC0 | (c >> 6)));
      text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      text.push_back(static_cast<char>(0xE0 | (c >> 12)));
      text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return text;
}

void TerminalModel::Print(char32_t c) {
  if (wrapPending_) {
    wrapPending_ = false;
    column_ = 0;
    if (row_ < rows_ - 1) ++row_;
  }
  cells_[Index(column_, row_)] = c;
  last_ = c;
  if (column_ == columns_ - 1)
    wrapPending_ = true;
  else
    ++column_;
}

void TerminalModel::Control(char c) {
  switch (c) {
    case '\r':
      column_ = 0;
      break;
    case '\n':
      if (row_ < rows_ - 1) ++row_;
      break;
    case '\b':
      if (column_ > 0) --column_;
      break;
    case '\t':
      column_ = std::min(columns_ - 1, (column_ / 8 + 1) * 8);
      break;
    default:
      return;
  }
  wrapPending_ = false;
}

void TerminalModel::Escape(char c) {
  state_ = State::Ground;
  switch (c) {
    case '[':
      parameters_.clear();
      state_ = State::Csi;
      break;
    case ']':
    case 'P':  // sixel images
    case '_':  // kitty graphics
      stringEscape_ = false;
      state_ = State::String;
      break;
    case '(':
    case ')':
    case '#':
      state_ = State::EscapeIntermediate;
      break;
    case 'E':
      column_ = 0;
      [[fallthrough]];
    case 'D':
      if (row_ < rows_ - 1) ++row_;
      break;
    case 'M':
      if (row_ > 0) --row_;
      break;
    default:  // ESC 7, ESC 8, ESC =, ESC >: nothing that moves text
      break;
  }
}

int TerminalModel::Parameter(std::size_t i, int fallback) const {
  std::size_t start = 0;
  for (std::size_t n = 0; n < i; ++n) {
    start = parameters_.find(';', start);
    if (start == std::string::npos) return fallback;
    ++start;
  }
  const int value = std::atoi(parameters_.c_str() + start);
  return value > 0 ? value : fallback;
}

void TerminalModel::Erase(int fromColumn, int fromRow, int toColumn, int toRow) {
  for (int row = fromRow; row <= toRow; ++row)
    for (int column = row == fromRow ? fromColumn : 0;
         column <= (row == toRow ? toColumn : columns_ - 1); ++column)
      cells_[Index(column, row)] = U' ';
}

void TerminalModel::CsiDispatch(char final) {
  if (!parameters_.empty() && (parameters_[0] == '?' || parameters_[0] == '>')) {
    // Private modes; entering the alternate screen starts a blank one.
    if (parameters_ == "?1049" && final == 'h') Erase(0, 0, columns_ - 1, rows_ - 1);
    return;
  }
  const int n = Parameter(0, 1);
  wrapPending_ = false;
  switch (final) {
    case 'H':
    case 'f':
      row_ = std::clamp(Parameter(0, 1) - 1, 0, rows_ - 1);
      column_ = std::clamp(Parameter(1, 1) - 1, 0, columns_ - 1);
      break;
    case 'd':
      row_ = std::clamp(n - 1, 0, rows_ - 1);
      break;
    case 'G':
    case '`':
      column_ = std::clamp(n - 1, 0, columns_ - 1);
      break;
    case 'A':
      row_ = std::max(row_ - n, 0);
      break;
    case 'B':
      row_ = std::min(row_ + n, rows_ - 1);
      break;
    case 'C':
      column_ = std::min(column_ + n, columns_ - 1);
      break;
    case 'D':
      column_ = std::max(column_ - n, 0);
      break;
    case 'J': {
      const int mode = Parameter(0, 0);
      if (mode == 0) Erase(column_, row_, columns_ - 1, rows_ - 1);
      if (mode == 1) Erase(0, 0, column_, row_);
      if (mode == 2) Erase(0, 0, columns_ - 1, rows_ - 1);
      break;
    }
    case 'K': {
      const int mode = Parameter(0, 0);
      if (mode == 0) Erase(column_, row_, columns_ - 1, row_);
      if (mode == 1) Erase(0, row_, column_, row_);
      if (mode == 2) Erase(0, row_, columns_ - 1, row_);
      break;
    }
    case 'X':
      Erase(column_, row_, std::min(column_ + n - 1, columns_ - 1), row_);
      break;
    case 'b':  // repeat the last character
      for (int i = 0; i < n; ++i) Print(last_);
      break;
    default:  // SGR, scroll region, window operations: no text
      break;
  }
}

}  // namespace antcalc::harness
