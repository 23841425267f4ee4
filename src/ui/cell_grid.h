// The screen as a value: a rectangle of cells, each a byte of the program's
// character set and the attribute it shows in. Windows, lists, fields and
// notes draw into grids; the compositor stacks them into the screen's grid,
// which the presenter sends to the terminal.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/attribute.h"

namespace kalvor::ui {

struct Cell {
  unsigned char ch = ' ';
  Attr attr{};
  // Drawn by nothing: the terminal's own blank, in its own colours.
  bool bare = false;
  friend constexpr bool operator==(const Cell&, const Cell&) = default;
};

inline constexpr Cell kBareCell{' ', Attr{}, true};

// Rows and columns are 0-based here; whatever falls outside is cut.
class CellGrid {
 public:
  CellGrid() = default;
  CellGrid(int cols, int rows, Cell fill = kBareCell);

  int Cols() const { return cols_; }
  int Rows() const { return rows_; }
  bool Contains(int row, int col) const {
    return row >= 0 && row < rows_ && col >= 0 && col < cols_;
  }
  const Cell& At(int row, int col) const { return cells_[Index(row, col)]; }
  Cell& At(int row, int col) { return cells_[Index(row, col)]; }

  void Put(int row, int col, unsigned char ch, Attr attr);
  // At most `maxWidth` bytes of `text` from (row, col) on.
  void PutText(int row, int col, std::string_view text, Attr attr, int maxWidth = 1 << 30);
  // `count` copies of `ch` from (row, col) on.
  void Fill(int row, int col, int count, unsigned char ch, Attr attr);
  // A new size, keeping the cells both sizes share; new cells are `fill`.
  void Resize(int cols, int rows, Cell fill = kBareCell);

  // Where the writing stands: after the last cell put, at the start of the
  // last run filled (where a terminal's cursor would be).
  int CursorRow() const { return cursorRow_; }
  int CursorCol() const { return cursorCol_; }
  void MoveCursor(int row, int col) {
    cursorRow_ = row;
    cursorCol_ = col;
  }

  // The bytes of a row, for reading the screen back.
  std::string RowText(int row) const;

  friend bool operator==(const CellGrid&, const CellGrid&) = default;

 private:
  std::size_t Index(int row, int col) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
           static_cast<std::size_t>(col);
  }

  int cols_ = 0;
  int rows_ = 0;
  std::vector<Cell> cells_;
  int cursorRow_ = 0;
  int cursorCol_ = 0;
};

}  // namespace kalvor::ui
