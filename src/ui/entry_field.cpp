#include "ui/entry_field.h"

#include <algorithm>
#include <memory>

#include "ui/field_window.h"
#include "ui/screen.h"
#include "ui/screen_note.h"

namespace kalvor::ui {
namespace {

constexpr Attr kComplaint{0x4F, 0x70};

}  // namespace

Command EntryField::Edit(std::string& text, const FieldPlace& place, std::size_t maxLength,
                         std::string_view allowed,
                         const std::function<bool(const std::string&)>& accept) {
  detail::FieldWindow window(place.row, place.col, place.width);
  std::string edit = text;
  std::size_t cursor = edit.size();
  bool pristine = true;  // the first character typed replaces the text
  // The field's complaint, shown under it until the next key.
  std::unique_ptr<ScreenNote> note;
  auto complain = [&note, &place](std::string_view text) {
    Beep();
    const int col = std::max(1, (ScreenCols() - static_cast<int>(text.size())) / 2 + 1);
    note = std::make_unique<ScreenNote>(text, place.row + 1, col, kComplaint);
  };
  for (;;) {
    window.Draw(edit, cursor, pristine ? attrs_[0] : attrs_[1], attrs_[2]);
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
