#include "ui/fake_terminal.h"

#include <algorithm>

#include "core/charset.h"
#include "ui/text_wrap.h"

namespace kalvor::ui {

FakeTerminal::FakeTerminal(Screen& screen, int cols, int rows, int minCols, int minRows)
    : minCols_(minCols), minRows_(minRows) {
  screen.Attach(this);
  screen.Resized(cols, rows);
}

FakeTerminal& FakeTerminal::Press(KeyCode code) {
  script_.emplace_back(KeyEvent{code});
  return *this;
}

FakeTerminal& FakeTerminal::Type(std::string_view text) {
  for (const char c : text) Press(CharKey(c));
  return *this;
}

FakeTerminal& FakeTerminal::Click(int row, int col, MouseButton button) {
  script_.emplace_back(KeyEvent{key::kMouse, row, col, button});
  return *this;
}

FakeTerminal& FakeTerminal::Resize(int cols, int rows) {
  script_.emplace_back(Size{cols, rows});
  return *this;
}

FakeTerminal& FakeTerminal::Look(std::function<void(const FakeTerminal&)> look) {
  script_.emplace_back(std::move(look));
  return *this;
}

std::optional<KeyEvent> FakeTerminal::NextKey(int timeoutMs) {
  while (!script_.empty()) {
    // A look waits for the program to wait: a program only asking whether a
    // key is pending finds none.
    if (std::holds_alternative<Check>(script_.front()) && timeoutMs >= 0) return std::nullopt;
    const Step step = script_.front();
    script_.pop_front();
    if (const auto* look = std::get_if<Check>(&step)) {
      (*look)(*this);
      continue;
    }
    if (const auto* size = std::get_if<Size>(&step)) {
      if (size->cols < minCols_ || size->rows < minRows_) {
        notice_ = ui::TooSmallNotice(size->cols, size->rows, minCols_, minRows_);
        shown_ = CellGrid(size->cols, size->rows);
        int row = 0;
        for (const std::string& line : WrapText(notice_, std::max(size->cols, 10))) {
          shown_.PutText(row++, 0, line, Attr{});
        }
        continue;
      }
      notice_.clear();
      if (Screen* screen = AttachedScreen()) {
        screen->Resized(size->cols, size->rows);
        screen->Refresh();
      }
      continue;
    }
    const KeyEvent key = std::get<KeyEvent>(step);
    // While the terminal is too small, only Alt-X is taken.
    if (!notice_.empty() && key.code != key::kAltX) continue;
    return key;
  }
  if (timeoutMs < 0) throw ScriptEnded{};
  return std::nullopt;
}

void FakeTerminal::Present(const CellGrid& screen, const ScreenLook& look) {
  shown_ = screen;
  look_ = look;
}

void FakeTerminal::WriteLineOutside(std::string_view line) {
  outside_.append(line).push_back('\n');
}

std::string FakeTerminal::Row(int row) const {
  return ToUtf8(shown_.RowText(row - 1));
}

std::string FakeTerminal::Text(int row, int col, int length) const {
  const std::string bytes = shown_.RowText(row - 1);
  if (col < 1 || col > static_cast<int>(bytes.size())) return {};
  return ToUtf8(bytes.substr(static_cast<std::size_t>(col - 1), static_cast<std::size_t>(length)));
}

Attr FakeTerminal::AttrAt(int row, int col) const {
  return shown_.Contains(row - 1, col - 1) ? shown_.At(row - 1, col - 1).attr : Attr{};
}

bool FakeTerminal::Shows(std::string_view text) const {
  return Dump().find(text) != std::string::npos;
}

std::string FakeTerminal::Dump() const {
  std::string all;
  for (int row = 1; row <= shown_.Rows(); ++row) all.append(Row(row)).push_back('\n');
  return all;
}

std::pair<int, int> FakeTerminal::Cursor() const {
  return {shown_.CursorRow() + 1, shown_.CursorCol() + 1};
}

}  // namespace kalvor::ui
