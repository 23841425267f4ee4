// A one-line field edited in place on the screen.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "ui/attribute.h"
#include "ui/commands.h"

namespace kalvor::ui {

class Screen;

struct FieldPlace {
  int row = 1;  // 1-based screen row and column of the field's first cell
  int col = 1;
  int width = 1;  // cells on screen; a longer text scrolls
};

class EntryField {
 public:
  // The field's attributes: text as it was given, text being edited, and the
  // cell under the cursor past the end of the text.
  using Attrs = std::array<Attr, 3>;

  // A field on `screen`, which outlives it.
  EntryField(Screen& screen, const Attrs& attrs, const CommandSet& commands)
      : screen_(screen), attrs_(attrs), commands_(commands) {}

  void SetHelpTopic(HelpTopic topic) { helpTopic_ = topic; }
  const Attrs& GetAttrs() const { return attrs_; }
  void SetAttrs(const Attrs& attrs) { attrs_ = attrs; }

  // Edits `text` at `place`. Only characters of `allowed` are taken, up to
  // `maxLength` of them; the first one typed replaces the text given. Enter
  // ends the edit when `accept` takes the text (a refusal keeps the field
  // open); Esc, Alt-X or another bound command ends it at once, leaving `text`
  // as it was. Returns the ending command.
  Command Edit(std::string& text, const FieldPlace& place, std::size_t maxLength,
               std::string_view allowed, const std::function<bool(const std::string&)>& accept);
  Command EndCommand() const { return endCommand_; }

 private:
  Screen& screen_;
  Attrs attrs_;
  const CommandSet& commands_;
  HelpTopic helpTopic_ = HelpTopic::kNone;
  Command endCommand_ = cmdNone;
};

}  // namespace kalvor::ui
