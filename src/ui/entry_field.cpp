#include "ui/entry_field.h"

#include <ncursesw/panel.h>

#include <algorithm>
#include <memory>

#include "ui/curses_paint.h"
#include "ui/screen.h"
#include "ui/screen_note.h"

namespace kalvor::ui {
namespace {

constexpr Attr kComplaint{0x4F, 0x70};

// A one-row window on top of everything, alive while the field is edited.
class FieldWindow {
 public:
  explicit FieldWindow(const FieldPlace& place) {
    const int width = std::clamp(place.width, 1, std::max(1, ScreenCols() - place.col + 1));
    win_ = newwin(1, width, place.row - 1, place.col - 1);
    if (win_ != nullptr) panel_ = new_panel(win_);
  }
  ~FieldWindow() {
    if (panel_ != nullptr) del_panel(panel_);
    if (win_ != nullptr) delwin(win_);
  }
  FieldWindow(const FieldWindow&) = delete;
  FieldWindow& operator=(const FieldWindow&) = delete;

  bool Ok() const { return win_ != nullptr; }
  int Width() const { return getmaxx(win_); }

  void Draw(const std::string& text, std::size_t cursor, std::size_t first, Attr textAttr,
            Attr endAttr) {
    const int width = Width();
    for (int x = 0; x < width; ++x) {
      const std::size_t i = first + static_cast<std::size_t>(x);
      const bool inText = i < text.size();
      detail::PutCell(win_, 0, x, inText ? static_cast<unsigned char>(text[i]) : ' ',
                      inText ? textAttr : endAttr);
    }
    wmove(win_, 0, static_cast<int>(cursor - first));
    top_panel(panel_);
  }

 private:
  WINDOW* win_ = nullptr;
  PANEL* panel_ = nullptr;
};

}  // namespace

Command EntryField::Edit(std::string& text, const FieldPlace& place, std::size_t maxLength,
                         std::string_view allowed,
                         const std::function<bool(const std::string&)>& accept) {
  FieldWindow window(place);
  std::string edit = text;
  std::size_t cursor = edit.size();
  std::size_t first = 0;
  bool pristine = true;  // the first character typed replaces the text
  // The field's complaint, shown under it until the next key.
  std::unique_ptr<ScreenNote> note;
  auto complain = [&note, &place](std::string_view text) {
    Beep();
    const int col = std::max(1, (ScreenCols() - static_cast<int>(text.size())) / 2 + 1);
    note = std::make_unique<ScreenNote>(text, place.row + 1, col, kComplaint);
  };
  for (;;) {
    if (window.Ok()) {
      const auto width = static_cast<std::size_t>(window.Width());
      // Keep the cursor in view; the field scrolls by whole characters.
      if (cursor < first) first = cursor;
      if (cursor >= first + width) first = cursor - width + 1;
      window.Draw(edit, cursor, first, pristine ? attrs_[0] : attrs_[1], attrs_[2]);
    }
    const KeyEvent event = ReadKey();
    note.reset();
    if (event.code == key::kMouse) {
      // The right button backs out, as it does in a list.
      if (event.button != MouseButton::kRight) continue;
      endCommand_ = commands_.Lookup(key::kEsc);
      return endCommand_;
    }
    const Command command = commands_.Lookup(event.code);
    if (command == cmdToolkitHelp) {
      commands_.CallHelp(this, helpIndex_);
      continue;
    }
    if (command == cmdSelect) {
      if (!accept || accept(edit)) {
        text = edit;
        endCommand_ = cmdSelect;
        return endCommand_;
      }
      complain("Invalid number");
      continue;
    }
    if (command != cmdNone) {
      endCommand_ = command;
      return endCommand_;
    }
    if (IsPrintable(event.code)) {
      const char ch = static_cast<char>(event.code);
      if (allowed.find(ch) == std::string_view::npos) {
        complain("Illegal character entered");
        continue;
      }
      if (pristine) {
        edit.clear();
        cursor = 0;
        first = 0;
      }
      pristine = false;
      if (edit.size() >= maxLength) {
        Beep();
        continue;
      }
      edit.insert(cursor++, 1, ch);
      continue;
    }
    pristine = false;
    switch (event.code) {
      case key::kLeft:
        if (cursor > 0) --cursor;
        break;
      case key::kRight:
        if (cursor < edit.size()) ++cursor;
        break;
      case key::kHome:
        cursor = 0;
        break;
      case key::kEnd:
        cursor = edit.size();
        break;
      case key::kBackspace:
        if (cursor > 0) edit.erase(--cursor, 1);
        break;
      case key::kDelete:
        if (cursor < edit.size()) edit.erase(cursor, 1);
        break;
      default:
        break;
    }
  }
}

}  // namespace kalvor::ui
