#include "ui/field_window.h"

#include <algorithm>

#include "ui/line_editor.h"
#include "ui/screen.h"

namespace kalvor::ui::detail {

FieldWindow::FieldWindow(Screen& screen, int row, int col, int width) : layer_(screen.Layers()) {
  width = std::clamp(width, 1, std::max(1, screen.Cols() - col + 1));
  layer_.Place(row - 1, col - 1, width, 1);
  layer_.Show();
}

void FieldWindow::Draw(std::string_view text, std::size_t cursor, Attr textAttr, Attr endAttr) {
  CellGrid& cells = layer_.Cells();
  const int width = Width();
  const auto count = static_cast<std::size_t>(width);
  first_ = FirstShown(first_, cursor, count);
  for (int x = 0; x < width; ++x) {
    const std::size_t i = first_ + static_cast<std::size_t>(x);
    const bool inText = i < text.size();
    cells.Put(0, x, inText ? static_cast<unsigned char>(text[i]) : ' ',
              inText ? textAttr : endAttr);
  }
  cells.MoveCursor(0, static_cast<int>(cursor - first_));
  layer_.Show();
}

}  // namespace kalvor::ui::detail
