// Stacking of what the screen shows: layers of cells (windows, fields,
// notes), each at its place, shown on top of those shown before, hidden
// without loss. Composing them gives the screen's grid; what a hidden layer
// covered shows again at the next composition.
#pragma once

#include <optional>
#include <vector>

#include "ui/cell_grid.h"

namespace kalvor::ui {

// A shadow cast by a layer, in screen cells (0-based, inclusive), drawn just
// beneath it: see-through keeps the characters below in its attribute; solid
// blanks them.
struct ShadowArea {
  int top = 0;
  int left = 0;
  int bottom = -1;
  int right = -1;
  bool seeThrough = true;
  Attr attr{};
};

class Layer;

class Compositor {
 public:
  // Puts `layer` on top of every other layer shown.
  void Raise(Layer& layer);
  void Remove(const Layer& layer);
  bool Shown(const Layer& layer) const;
  // The layers shown, bottom to top.
  const std::vector<Layer*>& Stack() const { return stack_; }
  // The screen as the layers make it: bare cells where none lies; the
  // writing position that of the top layer.
  void Compose(CellGrid& screen) const;

 private:
  std::vector<Layer*> stack_;
};

class Layer {
 public:
  explicit Layer(Compositor& compositor) : compositor_(&compositor) {}
  ~Layer() { compositor_->Remove(*this); }
  Layer(const Layer&) = delete;
  Layer& operator=(const Layer&) = delete;

  // Places the layer with its top left cell at (top, left), 0-based on the
  // screen, as a fresh grid of `cols` x `rows` bare cells.
  void Place(int top, int left, int cols, int rows);
  int Top() const { return top_; }
  int Left() const { return left_; }
  CellGrid& Cells() { return cells_; }
  const CellGrid& Cells() const { return cells_; }
  void SetShadow(std::optional<ShadowArea> shadow) { shadow_ = shadow; }
  const std::optional<ShadowArea>& Shadow() const { return shadow_; }

  void Show() { compositor_->Raise(*this); }
  void Hide() { compositor_->Remove(*this); }
  bool Shown() const { return compositor_->Shown(*this); }

 private:
  Compositor* compositor_;
  int top_ = 0;
  int left_ = 0;
  CellGrid cells_;
  std::optional<ShadowArea> shadow_;
};

}  // namespace kalvor::ui
