// A framed window with a line to type in at its top and a list below it that
// follows what is typed.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ui/commands.h"
#include "ui/line_editor.h"
#include "ui/pick_list.h"
#include "ui/window.h"

namespace kalvor::ui {

namespace detail {
class FieldWindow;
}

class FilterList {
 public:
  // Called with the line after each change of it: the number of items that
  // now match. The list then shows items 1..n from the first.
  using Refilter = std::function<int(const std::string& line)>;

  // `interior` holds the line on its first row and the list from its third
  // row on; the list is drawn in `listColours` and shows `itemText`.
  FilterList(Screen& screen, Box interior, const ColourSet& colours, const ColourSet& listColours,
             std::size_t maxLength, PickList::ItemText itemText, Refilter refilter,
             const CommandSet& commands);
  ~FilterList();
  FilterList(const FilterList&) = delete;
  FilterList& operator=(const FilterList&) = delete;

  bool Ok() const { return frame_.Ok() && list_->Ok(); }
  // The window follows the screen's size, its interior where `rule` says.
  void FollowScreen(const ScreenRule& rule);
  // For titles and the shadow.
  Window& Frame() { return frame_; }
  // For the item marks.
  PickList& List() { return *list_; }
  void SetLineAttr(Attr attr) { lineAttr_ = attr; }
  // Shown in place of the list while nothing matches, one line a row
  // (lines end at '\n'). It may change with each refilter.
  void SetNoMatchText(std::string_view text) { noMatch_ = text; }

  // Shows the window and takes keys until a command of the command set ends
  // it. Characters, Left, Right, Backspace and Del edit the line, whose
  // cursor is the text cursor; Up, Down, PgUp, PgDn, Home, End and the mouse
  // move in the list. The window stays on the screen.
  Command Run();
  void Hide();

  // The highlighted item; 0 while nothing matches.
  int HighlightedItem() const { return count_ > 0 ? list_->HighlightedItem() : 0; }

 private:
  // Edits the line if `event` is an editing key; false for any other key.
  bool Edit(const KeyEvent& event);
  // The list after a change of the line.
  void Follow();
  // The list, or the no-match line while nothing matches.
  void ShowMatches();

  Window frame_;
  std::unique_ptr<PickList> list_;
  std::size_t maxLength_;
  LineEditor editor_;
  Refilter refilter_;
  Attr lineAttr_;
  std::string noMatch_;
  int count_ = 0;
};

}  // namespace kalvor::ui
