#include "ui/entry_field.h"

#include <algorithm>
#include <memory>

#include "ui/field_window.h"
#include "ui/line_editor.h"
#include "ui/screen.h"
#include "ui/screen_note.h"

namespace kalvor::ui {
namespace {

constexpr Attr kComplaint{0x4F, 0x70};

}  // namespace

Command EntryField::Edit(std::string& text, const FieldPlace& place, std::size_t maxLength,
                         std::string_view allowed,
                         const std::function<bool(const std::string&)>& accept) {
  detail::FieldWindow window(screen_, place.row, place.col, place.width);
  LineEditor editor(text, maxLength, allowed);
  // The cursor as the field found it; typing over shows it more visible, where
  // it shows at all. The field ends with it as found.
  const CursorLook found = screen_.CurrentCursorLook();
  auto end = [this, found](Command command) {
    screen_.SetCursorLook(found);
    endCommand_ = command;
    return command;
  };
  // The field's complaint, shown under it until the next key.
  std::unique_ptr<ScreenNote> note;
  auto complain = [this, &note, &place](std::string_view message) {
    screen_.Beep();
    const int col = std::max(1, (screen_.Cols() - static_cast<int>(message.size())) / 2 + 1);
    note = std::make_unique<ScreenNote>(screen_, message, place.row + 1, col, kComplaint);
  };
  for (;;) {
    // Set afresh at every key: help, for one, hides it.
    screen_.SetCursorLook(
        editor.Overwrite() && found != CursorLook::kHidden ? CursorLook::kVeryVisible : found);
    window.Draw(editor.Text(), editor.Cursor(), editor.Pristine() ? attrs_[0] : attrs_[1],
                attrs_[2]);
    const KeyEvent event = screen_.ReadKey();
    note.reset();
    if (event.code == key::kMouse) {
      // The right button backs out, as it does in a list.
      if (event.button != MouseButton::kRight) continue;
      return end(commands_.Lookup(key::kEsc));
    }
    const Command command = commands_.Lookup(event.code);
    if (command == cmdToolkitHelp) {
      commands_.CallHelp({helpTopic_});
      continue;
    }
    if (command == cmdSelect) {
      if (!accept || accept(editor.Text())) {
        text = editor.Text();
        return end(cmdSelect);
      }
      complain("Invalid number");
      continue;
    }
    if (command != cmdNone) return end(command);
    switch (editor.Apply(event.code)) {
      case LineEditor::Outcome::kIllegal:
        complain("Illegal character entered");
        break;
      case LineEditor::Outcome::kFull:
        screen_.Beep();
        break;
      case LineEditor::Outcome::kEdited:
        break;
    }
  }
}

}  // namespace kalvor::ui
