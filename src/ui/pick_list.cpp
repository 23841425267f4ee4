#include "ui/pick_list.h"

#include <algorithm>
#include <utility>

#include "ui/screen.h"

namespace kalvor::ui {
namespace {

ListLayout LayoutFor(const Box& room, int columnWidth, int count) {
  return ListLayout(room.Width(), room.Height(), columnWidth, count);
}

}  // namespace

PickList::PickList(Screen& screen, Box interior, const ColourSet& colours, int columnWidth,
                   int itemCount, ItemText itemText, const CommandSet& commands)
    : Window(screen,
             Box{interior.x1, interior.y1, interior.x2,
                 interior.y1 + LayoutFor(interior, columnWidth, itemCount).Rows() - 1},
             colours),
      room_(interior),
      columnWidth_(columnWidth),
      itemText_(std::move(itemText)),
      commands_(commands),
      layout_(LayoutFor(interior, columnWidth, itemCount)),
      markAttrs_{colours.text, colours.text, colours.text, colours.text} {}

Box PickList::FittedBox() const {
  return Box{room_.x1, room_.y1, room_.x2, room_.y1 + layout_.Rows() - 1};
}

void PickList::Refit() {
  SetInterior(FittedBox());
  highlighted_ = std::clamp(highlighted_, 1, std::max(1, layout_.Count()));
  firstColumn_ = layout_.FirstColumnFor(highlighted_, firstColumn_);
  if (Visible()) DrawInterior();
}

void PickList::Relayout(const Box& box) {
  if (columnWidth_ == room_.Width()) columnWidth_ = box.Width();
  room_ = box;
  layout_ = LayoutFor(room_, columnWidth_, layout_.Count());
  Window::Relayout(FittedBox());
  highlighted_ = std::clamp(highlighted_, 1, std::max(1, layout_.Count()));
  firstColumn_ = layout_.FirstColumnFor(highlighted_, firstColumn_);
}

void PickList::SetItemCount(int n) {
  layout_ = LayoutFor(room_, columnWidth_, n);
  Refit();
}

void PickList::SetInitialItem(int n) {
  if (layout_.Count() == 0) return;
  highlighted_ = std::clamp(n, 1, layout_.Count());
  firstColumn_ = layout_.FirstColumnFor(highlighted_, firstColumn_);
  if (Visible()) DrawInterior();
}

void PickList::SetItemMark(Attr plain, Attr mark1, Attr mark2, Attr mark3) {
  markAttrs_ = {plain, mark1, mark2, mark3};
}

void PickList::SetItemMargins(int before, int after) {
  marginBefore_ = std::max(0, before);
  marginAfter_ = std::max(0, after);
}

std::string PickList::HighlightedText() const {
  return layout_.Count() > 0 ? itemText_(highlighted_) : std::string();
}

std::string PickList::ShownText(int item) const {
  return WithoutMarks(itemText_(item));
}

void PickList::MoveTo(int item) {
  if (layout_.Count() == 0) return;
  item = std::clamp(item, 1, layout_.Count());
  const int oldFirst = firstColumn_;
  const int old = highlighted_;
  highlighted_ = item;
  firstColumn_ = layout_.FirstColumnFor(item, firstColumn_);
  if (firstColumn_ != oldFirst) {
    DrawInterior();
  } else if (old != item) {
    // Only the two items change: the terminal gets only their cells.
    DrawItem(old);
    DrawItem(item);
    SetScrollPosition(highlighted_ - 1, std::max(1, layout_.Count() - 1));
  }
}

void PickList::DrawItem(int item) {
  const int column = layout_.ColumnOf(item) - firstColumn_;
  if (column < 0 || column >= layout_.VisibleColumns()) return;
  const int row = layout_.RowOf(item);
  const int x = column * layout_.ColumnWidth();
  const int width = std::min(layout_.CellWidth(), Interior().Width() - x);
  if (width <= 0) return;
  const bool lit = item == highlighted_;
  const std::string text = itemText_(item);
  Attr attr = lit ? Colours().highlight : markAttrs_[0];
  int col = 0;
  auto put = [&](unsigned char ch) {
    if (col < width) PutInteriorCell(row, x + col, ch, attr);
    ++col;
  };
  for (int i = 0; i < marginBefore_; ++i) put(' ');
  std::size_t markOn = 0;  // the mark whose attribute is in force, 0 for none
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x01 && byte <= 0x03) {
      markOn = markOn == byte ? 0 : byte;
      if (!lit) attr = markAttrs_[markOn];
      continue;
    }
    put(byte);
  }
  if (!lit) attr = markAttrs_[0];
  for (int i = 0; i < marginAfter_; ++i) put(' ');
  while (col < width) put(' ');
}

void PickList::DrawInterior() {
  const Box& box = Interior();
  for (int row = 0; row < box.Height(); ++row) {
    PutInterior(row, 0, std::string(static_cast<std::size_t>(box.Width()), ' '), markAttrs_[0],
                box.Width());
  }
  for (int column = 0; column < layout_.VisibleColumns(); ++column) {
    for (int row = 0; row < layout_.Rows(); ++row) {
      if (const int item = layout_.ItemAt(firstColumn_ + column, row); item != 0) DrawItem(item);
    }
  }
  SetScrollPosition(highlighted_ - 1, std::max(1, layout_.Count() - 1));
}

Command PickList::Click(const KeyEvent& event) {
  switch (event.button) {
    case MouseButton::kRight:
      return commands_.Lookup(key::kEsc);
    case MouseButton::kWheelUp:
      MoveTo(layout_.Previous(highlighted_));
      return cmdNone;
    case MouseButton::kWheelDown:
      MoveTo(layout_.Next(highlighted_));
      return cmdNone;
    default:
      break;
  }
  ScrollBarClick bar{};
  if (OnScrollBar(event.row, event.col, bar)) {
    const int step = scrollByPage_ ? layout_.PageSize() : 1;
    switch (bar.part) {
      case ScrollBarClick::kBackArrow:
        MoveTo(highlighted_ - step);
        break;
      case ScrollBarClick::kForwardArrow:
        MoveTo(highlighted_ + step);
        break;
      case ScrollBarClick::kTrack:  // jump in proportion
        MoveTo(1 + bar.Along(layout_.Count() - 1));
        break;
    }
    return cmdNone;
  }
  int row = 0;
  int col = 0;
  if (!ScreenToInterior(event.row, event.col, row, col)) {
    const KeyCode hot = TheScreen().HotKeyAt(event.row, event.col);
    return hot != key::kNone ? commands_.Lookup(hot) : cmdNone;
  }
  const int item = layout_.ItemAt(firstColumn_ + col / layout_.ColumnWidth(), row);
  if (item == 0) return cmdNone;
  if (item == highlighted_) return commands_.Lookup(key::kEnter);
  MoveTo(item);
  return cmdNone;
}

Command PickList::Run() {
  Show();
  TheScreen().HideCursor();  // the highlight shows where the user is
  typeAhead_.Reset();
  for (;;) {
    if (const Command command = Take(TheScreen().ReadKey()); command != cmdNone) return command;
  }
}

Command PickList::Take(const KeyEvent& event) {
  auto end = [this](Command command) {
    typeAhead_.Reset();
    endCommand_ = command;
    return command;
  };
  if (event.code == key::kMouse) {
    typeAhead_.Reset();
    if (!commands_.MouseEnabled()) return cmdNone;
    const Command command = Click(event);
    return command != cmdNone ? end(command) : cmdNone;
  }
  const Command command = commands_.Lookup(event.code);
  if (command == cmdToolkitHelp) {
    typeAhead_.Reset();
    commands_.CallHelp({helpTopic_});
    return cmdNone;
  }
  if (command != cmdNone) return end(command);
  if (IsPrintable(event.code)) {
    MoveTo(typeAhead_.Type(CharOf(event.code), highlighted_, layout_.Count(),
                           [this](int item) { return ShownText(item); }));
    return cmdNone;
  }
  typeAhead_.Reset();
  switch (event.code) {
    case key::kDown:
      MoveTo(layout_.Next(highlighted_));
      break;
    case key::kUp:
      MoveTo(layout_.Previous(highlighted_));
      break;
    case key::kRight:
      MoveTo(layout_.ColumnRight(highlighted_));
      break;
    case key::kLeft:
      MoveTo(layout_.ColumnLeft(highlighted_));
      break;
    case key::kPageDown:
      MoveTo(layout_.PageDown(highlighted_));
      break;
    case key::kPageUp:
      MoveTo(layout_.PageUp(highlighted_));
      break;
    case key::kHome:
      MoveTo(1);
      break;
    case key::kEnd:
      MoveTo(layout_.Count());
      break;
    default:
      break;
  }
  return cmdNone;
}

}  // namespace kalvor::ui
