// The editing behind a one-line field: keys in, text and cursor out. Pure, so
// that every edit can be tried without a screen.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "ui/keys.h"

namespace kalvor::ui {

class LineEditor {
 public:
  enum class Outcome {
    kEdited,   // the key was an edit: the text, the cursor or the mode may have changed
    kIllegal,  // a character the field does not take
    kFull,     // a character with no room left for it
  };

  // Only characters of `allowed` are taken, up to `maxLength` of them. The
  // text starts as given, cursor at its end, in insert mode.
  LineEditor(std::string text, std::size_t maxLength, std::string_view allowed);

  // Applies a key that is not a command of the field. The first character
  // typed replaces the text given; any other key keeps it for editing.
  Outcome Apply(KeyCode key);

  const std::string& Text() const { return text_; }
  std::size_t Cursor() const { return cursor_; }
  // Whether the text is still as given: nothing typed, no key to edit it.
  bool Pristine() const { return pristine_; }
  // Ins switches between inserting and typing over.
  bool Overwrite() const { return overwrite_; }

 private:
  Outcome Type(char ch);

  std::string text_;
  std::size_t maxLength_;
  std::string_view allowed_;
  std::size_t cursor_;
  bool pristine_ = true;
  bool overwrite_ = false;
};

// The first character a field of `width` cells shows once the cursor is at
// `cursor`, when it showed `first` before: a longer text scrolls by whole
// characters, as little as keeps the cursor in view.
std::size_t FirstShown(std::size_t first, std::size_t cursor, std::size_t width);

}  // namespace kalvor::ui
