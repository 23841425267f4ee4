#include "ui/line_editor.h"

#include <utility>

namespace kalvor::ui {

LineEditor::LineEditor(std::string text, std::size_t maxLength, std::string_view allowed)
    : text_(std::move(text)), maxLength_(maxLength), allowed_(allowed), cursor_(text_.size()) {}

LineEditor::Outcome LineEditor::Apply(KeyCode key) {
  if (key == key::kNonAscii) return Outcome::kIllegal;
  if (IsPrintable(key) || IsProgramChar(key)) return Type(CharOf(key));
  pristine_ = false;
  switch (key) {
    case key::kLeft:
      if (cursor_ > 0) --cursor_;
      break;
    case key::kRight:
      if (cursor_ < text_.size()) ++cursor_;
      break;
    case key::kHome:
      cursor_ = 0;
      break;
    case key::kEnd:
      cursor_ = text_.size();
      break;
    case key::kBackspace:
      if (cursor_ > 0) text_.erase(--cursor_, 1);
      break;
    case key::kDelete:
      if (cursor_ < text_.size()) text_.erase(cursor_, 1);
      break;
    case key::kInsert:
      overwrite_ = !overwrite_;
      break;
    default:
      break;
  }
  return Outcome::kEdited;
}

LineEditor::Outcome LineEditor::Type(char ch) {
  if (allowed_.find(ch) == std::string_view::npos) return Outcome::kIllegal;
  if (pristine_) {
    text_.clear();
    cursor_ = 0;
  }
  pristine_ = false;
  if (overwrite_ && cursor_ < text_.size()) {
    text_[cursor_++] = ch;
    return Outcome::kEdited;
  }
  if (text_.size() >= maxLength_) return Outcome::kFull;
  text_.insert(cursor_++, 1, ch);
  return Outcome::kEdited;
}

std::size_t FirstShown(std::size_t first, std::size_t cursor, std::size_t width) {
  if (cursor < first) return cursor;
  if (width > 0 && cursor >= first + width) return cursor - width + 1;
  return first;
}

}  // namespace kalvor::ui
