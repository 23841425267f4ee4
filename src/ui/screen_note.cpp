/*
 * Shows text on one row of a screen through its own layer, cut at the right edge, and shows
 * nothing when placed off the screen.
 */
#include "ui/screen_note.h"

#include <algorithm>

#include "ui/screen.h"

namespace kalvor::ui {

ScreenNote::ScreenNote(Screen& screen, std::string_view text, int row, int col, Attr attr)
    : layer_(screen.Layers()) {
  const int width = std::min(static_cast<int>(text.size()), screen.Cols() - col + 1);
  if (width <= 0 || row < 1 || row > screen.Rows() || col < 1) return;
  layer_.Place(row - 1, col - 1, width, 1);
  layer_.Cells().PutText(0, 0, text, attr, width);
  layer_.Show();
}

}  // namespace kalvor::ui
