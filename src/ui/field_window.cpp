#include "ui/field_window.h"

#include <algorithm>

#include "ui/line_editor.h"
#include "ui/screen.h"

namespace kalvor::ui::detail {

FieldWindow::FieldWindow(int row, int col, int width) {
  width = std::clamp(width, 1, std::max(1, ScreenCols() - col + 1));
  win_ = newwin(1, width, row - 1, col - 1);
  if (win_ != nullptr) panel_ = new_panel(win_);
}

FieldWindow::~FieldWindow() {
  if (panel_ != nullptr) del_panel(panel_);
  if (win_ != nullptr) delwin(win_);
}

void FieldWindow::Draw(std::string_view text, std::size_t cursor, Attr textAttr, Attr endAttr) {
  if (!Ok()) return;
  const int width = Width();
  const auto cells = static_cast<std::size_t>(width);
  first_ = FirstShown(first_, cursor, cells);
  for (int x = 0; x < width; ++x) {
    const std::size_t i = first_ + static_cast<std::size_t>(x);
    const bool inText = i < text.size();
    PutCell(win_, 0, x, inText ? static_cast<unsigned char>(text[i]) : ' ',
            inText ? textAttr : endAttr);
  }
  wmove(win_, 0, static_cast<int>(cursor - first_));
  top_panel(panel_);
}

}  // namespace kalvor::ui::detail
