// A one-row window on top of every other, showing a line being edited with
// the text cursor in it. Internal to ui/.
#pragma once

#include <cstddef>
#include <string_view>

#include "ui/attribute.h"
#include "ui/compositor.h"

namespace kalvor::ui {
class Screen;
}

namespace kalvor::ui::detail {

class FieldWindow {
 public:
  // `row` and `col` are the 1-based position of its first cell on `screen`;
  // the window is cut at the screen's right edge.
  FieldWindow(Screen& screen, int row, int col, int width);
  FieldWindow(const FieldWindow&) = delete;
  FieldWindow& operator=(const FieldWindow&) = delete;

  int Width() const { return layer_.Cells().Cols(); }

  // Shows `text`, the cells past its end in `endAttr`, and puts the cursor
  // at byte `cursor`. A text longer than the window scrolls by whole
  // characters to keep the cursor in view.
  void Draw(std::string_view text, std::size_t cursor, Attr textAttr, Attr endAttr);

 private:
  Layer layer_;
  std::size_t first_ = 0;  // the byte shown in the first cell
};

}  // namespace kalvor::ui::detail
