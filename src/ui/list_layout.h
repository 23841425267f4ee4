// Where the items of a pick list go: pure arithmetic, no screen.
//
// Items fill a column top to bottom, then the next column. A list with fewer
// items than rows shrinks to them; a list with more columns than its window
// shows scrolls sideways by whole columns. A column wider than the window is
// shown alone and clipped, never as zero columns.
#pragma once

#include <algorithm>

namespace kalvor::ui {

class ListLayout {
 public:
  // `width` and `rowsAvailable`: the interior the list was given; `count` >= 0.
  constexpr ListLayout(int width, int rowsAvailable, int columnWidth, int count)
      : count_(std::max(count, 0)),
        rows_(std::max(1, std::min(std::max(rowsAvailable, 1), std::max(count, 1)))),
        columnWidth_(std::max(columnWidth, 1)),
        visibleColumns_(std::max(1, std::max(width, 1) / std::max(columnWidth, 1))),
        cellWidth_(std::min(std::max(columnWidth, 1), std::max(width, 1))) {}

  constexpr int Count() const { return count_; }
  // Rows per column: also the height of the refitted window.
  constexpr int Rows() const { return rows_; }
  constexpr int VisibleColumns() const { return visibleColumns_; }
  constexpr int Columns() const { return count_ == 0 ? 0 : (count_ + rows_ - 1) / rows_; }
  // The width an item occupies on screen: the column width, clipped.
  constexpr int CellWidth() const { return cellWidth_; }
  constexpr int ColumnWidth() const { return columnWidth_; }

  constexpr int ColumnOf(int item) const { return (item - 1) / rows_; }
  constexpr int RowOf(int item) const { return (item - 1) % rows_; }
  constexpr int ItemAt(int column, int row) const {
    const int item = column * rows_ + row + 1;
    return (row >= 0 && row < rows_ && column >= 0 && item <= count_) ? item : 0;
  }

  // The first column to show so that `item` is visible, moving as little as
  // possible from `firstColumn`.
  constexpr int FirstColumnFor(int item, int firstColumn) const {
    const int column = ColumnOf(item);
    const int last = std::max(0, Columns() - visibleColumns_);
    if (column < firstColumn) firstColumn = column;
    if (column >= firstColumn + visibleColumns_) firstColumn = column - visibleColumns_ + 1;
    return std::clamp(firstColumn, 0, last);
  }

  constexpr int PageSize() const { return rows_ * visibleColumns_; }

  // Moves of the highlight; each returns the new item, within 1..Count().
  constexpr int Next(int item) const { return std::min(item + 1, count_); }
  constexpr int Previous(int item) const { return std::max(item - 1, 1); }
  constexpr int ColumnRight(int item) const {
    if (ColumnOf(item) + 1 >= Columns()) return item;
    return std::min(item + rows_, count_);
  }
  constexpr int ColumnLeft(int item) const { return item - rows_ >= 1 ? item - rows_ : item; }
  constexpr int PageDown(int item) const { return std::min(item + PageSize(), count_); }
  constexpr int PageUp(int item) const { return std::max(item - PageSize(), 1); }

 private:
  int count_;
  int rows_;
  int columnWidth_;
  int visibleColumns_;
  int cellWidth_;
};

}  // namespace kalvor::ui
