// A framed list of items 1..count to pick one from, by keys or the mouse.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "ui/commands.h"
#include "ui/list_layout.h"
#include "ui/type_ahead.h"
#include "ui/window.h"

namespace kalvor::ui {

class PickList : public Window {
 public:
  // Text of item n (1-based). Bytes 0x01, 0x02 and 0x03 in it are marks:
  // never shown, each switches the attribute (see SetItemMark).
  using ItemText = std::function<std::string(int item)>;

  // `interior` is the room the list may take; the window shrinks to a list
  // with fewer items than rows.
  PickList(Screen& screen, Box interior, const ColourSet& colours, int columnWidth, int itemCount,
           ItemText itemText, const CommandSet& commands);

  // Cuts or extends the list to items 1..n and refits the window.
  void SetItemCount(int n);
  int ItemCount() const { return layout_.Count(); }
  void SetInitialItem(int n);
  void SetTypeAhead(TypeAheadMode mode) { typeAhead_.SetMode(mode); }
  // Attributes of plain text and of the text after a 0x01, 0x02 or 0x03 mark
  // (each mark switches between the plain attribute and its own).
  void SetItemMark(Attr plain, Attr mark1, Attr mark2, Attr mark3);
  void SetItemMargins(int before, int after);
  // Scroll-bar arrows move a page instead of an item.
  void SetScrollByPage(bool on) { scrollByPage_ = on; }
  void SetHelpTopic(HelpTopic topic) { helpTopic_ = topic; }

  // Shows the list and takes keys until a command of the command set ends it.
  Command Run();
  // One key or mouse event as Run takes it: moves the highlight, or returns
  // the command that ends the list (cmdNone while it goes on). For a caller
  // that reads the keys itself, with the list on the screen.
  Command Take(const KeyEvent& event);
  Command EndCommand() const { return endCommand_; }
  int HighlightedItem() const { return layout_.Count() > 0 ? highlighted_ : 0; }
  // The highlighted item's text, marks included.
  std::string HighlightedText() const;

 protected:
  void DrawInterior() override;
  // The room of a new screen size; a list as wide as its room stays so.
  void Relayout(const Box& box) override;

 private:
  // The box the window takes for the present item count.
  Box FittedBox() const;
  void Refit();
  void MoveTo(int item);
  std::string ShownText(int item) const;
  void DrawItem(int item);
  // Handles a mouse event; returns the command it ends the list with, if any.
  Command Click(const KeyEvent& event);

  Box room_;
  int columnWidth_;
  ItemText itemText_;
  const CommandSet& commands_;
  ListLayout layout_;
  int highlighted_ = 1;
  int firstColumn_ = 0;
  int marginBefore_ = 0;
  int marginAfter_ = 0;
  std::array<Attr, 4> markAttrs_;
  bool scrollByPage_ = false;
  HelpTopic helpTopic_ = HelpTopic::kNone;
  Command endCommand_ = cmdNone;
  TypeAhead typeAhead_;
};

}  // namespace kalvor::ui
