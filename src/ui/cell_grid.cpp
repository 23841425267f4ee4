#include "ui/cell_grid.h"

#include <algorithm>

namespace kalvor::ui {

CellGrid::CellGrid(int cols, int rows, Cell fill)
    : cols_(std::max(0, cols)),
      rows_(std::max(0, rows)),
      cells_(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_), fill) {}

void CellGrid::Put(int row, int col, unsigned char ch, Attr attr) {
  if (!Contains(row, col)) return;
  At(row, col) = {ch, attr, false};
  MoveCursor(row, col + 1);
}

void CellGrid::PutText(int row, int col, std::string_view text, Attr attr, int maxWidth) {
  const int limit = std::min({maxWidth, cols_ - col, static_cast<int>(text.size())});
  for (int i = 0; i < limit; ++i) {
    Put(row, col + i, static_cast<unsigned char>(text[static_cast<std::size_t>(i)]), attr);
  }
}

void CellGrid::Fill(int row, int col, int count, unsigned char ch, Attr attr) {
  if (row < 0 || row >= rows_ || col < 0) return;
  const int end = std::min(cols_, col + count);
  for (int x = col; x < end; ++x) At(row, x) = {ch, attr, false};
  if (col < end) MoveCursor(row, col);
}

void CellGrid::Resize(int cols, int rows, Cell fill) {
  CellGrid resized(cols, rows, fill);
  for (int row = 0; row < std::min(rows_, resized.rows_); ++row) {
    for (int col = 0; col < std::min(cols_, resized.cols_); ++col) {
      resized.At(row, col) = At(row, col);
    }
  }
  resized.MoveCursor(cursorRow_, cursorCol_);
  *this = std::move(resized);
}

std::string CellGrid::RowText(int row) const {
  std::string text;
  if (row < 0 || row >= rows_) return text;
  text.reserve(static_cast<std::size_t>(cols_));
  for (int col = 0; col < cols_; ++col) text.push_back(static_cast<char>(At(row, col).ch));
  return text;
}

}  // namespace kalvor::ui
