#include "ui/compositor.h"

#include <algorithm>

namespace kalvor::ui {

void Compositor::Raise(Layer& layer) {
  Remove(layer);
  stack_.push_back(&layer);
}

void Compositor::Remove(const Layer& layer) {
  std::erase(stack_, &layer);
}

bool Compositor::Shown(const Layer& layer) const {
  return std::find(stack_.begin(), stack_.end(), &layer) != stack_.end();
}

void Compositor::Compose(CellGrid& screen) const {
  for (int row = 0; row < screen.Rows(); ++row) {
    for (int col = 0; col < screen.Cols(); ++col) screen.At(row, col) = kBareCell;
  }
  screen.MoveCursor(0, 0);
  for (const Layer* layer : stack_) {
    if (const auto& shadow = layer->Shadow()) {
      const int bottom = std::min(shadow->bottom, screen.Rows() - 1);
      const int right = std::min(shadow->right, screen.Cols() - 1);
      for (int row = std::max(0, shadow->top); row <= bottom; ++row) {
        for (int col = std::max(0, shadow->left); col <= right; ++col) {
          Cell& cell = screen.At(row, col);
          cell = {shadow->seeThrough ? cell.ch : static_cast<unsigned char>(' '), shadow->attr,
                  false};
        }
      }
    }
    const CellGrid& cells = layer->Cells();
    for (int row = 0; row < cells.Rows(); ++row) {
      for (int col = 0; col < cells.Cols(); ++col) {
        const int y = layer->Top() + row;
        const int x = layer->Left() + col;
        if (screen.Contains(y, x)) screen.At(y, x) = cells.At(row, col);
      }
    }
    screen.MoveCursor(layer->Top() + cells.CursorRow(), layer->Left() + cells.CursorCol());
  }
}

void Layer::Place(int top, int left, int cols, int rows) {
  top_ = top;
  left_ = left;
  cells_ = CellGrid(cols, rows);
}

}  // namespace kalvor::ui
