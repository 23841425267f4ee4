// The compositor: stacking, hiding and shadows over a grid of cells.
#include "ui/compositor.h"

#include <gtest/gtest.h>

namespace kalvor::ui {
namespace {

constexpr Attr kInk{0x1F, 0x07};
constexpr Attr kDim{0x08, 0x07};

// A layer of `cols` x `rows` cells of `ch`, placed at (top, left).
void Fill(Layer& layer, int top, int left, int cols, int rows, unsigned char ch) {
  layer.Place(top, left, cols, rows);
  for (int row = 0; row < rows; ++row) layer.Cells().Fill(row, 0, cols, ch, kInk);
}

std::string Rows(const CellGrid& grid) {
  std::string text;
  for (int row = 0; row < grid.Rows(); ++row) text += grid.RowText(row) + "|";
  return text;
}

TEST(Compositor, StacksHidesAndCastsShadowsCutAtTheEdge) {
  Compositor compositor;
  Layer low(compositor);
  Layer high(compositor);
  Fill(low, 0, 0, 4, 3, 'a');
  Fill(high, 1, 2, 3, 2, 'b');
  CellGrid screen(6, 4);

  low.Show();
  high.Show();
  compositor.Compose(screen);
  EXPECT_EQ(Rows(screen), "aaaa  |aabbb |aabbb |      |");
  EXPECT_TRUE(screen.At(3, 0).bare);

  // Raising the lower one puts it on top; hiding it shows what it covered.
  low.Show();
  compositor.Compose(screen);
  EXPECT_EQ(Rows(screen), "aaaa  |aaaab |aaaab |      |");
  low.Hide();
  compositor.Compose(screen);
  EXPECT_EQ(Rows(screen), "      |  bbb |  bbb |      |");

  // A see-through shadow keeps the characters below in its attribute, a
  // solid one blanks them; both stop at the screen's edge.
  low.Show();
  high.Show();
  high.SetShadow(ShadowArea{2, 1, 9, 9, true, kDim});
  compositor.Compose(screen);
  EXPECT_EQ(Rows(screen), "aaaa  |aabbb |aabbb |      |");
  EXPECT_EQ(screen.At(2, 1).ch, 'a');
  EXPECT_EQ(screen.At(2, 1).attr, kDim);
  EXPECT_EQ(screen.At(2, 0).attr, kInk);
  EXPECT_EQ(screen.At(3, 5).attr, kDim);
  EXPECT_FALSE(screen.At(3, 5).bare);
  EXPECT_EQ(screen.At(2, 2).attr, kInk);  // the layer lies over its own shadow
  high.SetShadow(ShadowArea{0, 0, 0, 1, false, kDim});
  compositor.Compose(screen);
  EXPECT_EQ(Rows(screen).substr(0, 7), "  aa  |");
}

}  // namespace
}  // namespace kalvor::ui
