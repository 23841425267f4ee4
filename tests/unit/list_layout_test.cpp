#include "ui/list_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace kalvor::ui {
namespace {

// The class menu: 38 items in two columns of 19.
constexpr ListLayout kClassMenu(55, 19, 27, 38);
// A long unit list: 18 rows, 2 columns on screen, 5 in all (1-18, 19-36,
// 37-54, 55-72, 73-81).
constexpr ListLayout kLongList(73, 18, 36, 81);

struct Geometry {
  int width, rowsAvailable, columnWidth, count;
  int rows, visibleColumns, columns, cellWidth;
};

TEST(ListLayoutTest, Geometry) {
  const std::vector<Geometry> cases = {
      // width rowsAv colW count | rows visible columns cell
      {55, 19, 27, 38, 19, 2, 2, 27},  // class menu
      {73, 18, 36, 81, 18, 2, 5, 36},  // scrolls sideways
      {40, 11, 39, 9, 9, 1, 1, 39},    // fewer items than rows: shrinks
      {31, 11, 27, 5, 5, 1, 1, 27},    // a list cut to 5 items in an 11-row room
      {43, 10, 44, 30, 10, 1, 3, 43},  // column wider than the window: one, clipped
      {10, 5, 44, 3, 3, 1, 1, 10},    {54, 19, 27, 38, 19, 2, 2, 27},  // exactly two columns wide
      {53, 19, 27, 38, 19, 1, 2, 27},                                  // one short of two
      {40, 11, 39, 0, 1, 1, 0, 39},    // empty list: one row, no columns
      {40, 0, 39, 5, 1, 1, 5, 39},     // no rows given: still one
      {40, 11, 39, 11, 11, 1, 1, 39},  // exactly full
      {40, 11, 39, 12, 11, 1, 2, 39},  // one over: a second column of one
  };
  for (const Geometry& c : cases) {
    SCOPED_TRACE(testing::Message() << "width " << c.width << " rows " << c.rowsAvailable
                                    << " column " << c.columnWidth << " count " << c.count);
    const ListLayout layout(c.width, c.rowsAvailable, c.columnWidth, c.count);
    EXPECT_EQ(layout.Rows(), c.rows);
    EXPECT_EQ(layout.VisibleColumns(), c.visibleColumns);
    EXPECT_EQ(layout.Columns(), c.columns);
    EXPECT_EQ(layout.CellWidth(), c.cellWidth);
    EXPECT_EQ(layout.ColumnWidth(), c.columnWidth);
  }
}

TEST(ListLayoutTest, ItemsFillColumnsTopToBottom) {
  EXPECT_EQ(kClassMenu.ColumnOf(19), 0);
  EXPECT_EQ(kClassMenu.RowOf(19), 18);
  EXPECT_EQ(kClassMenu.ColumnOf(20), 1);
  EXPECT_EQ(kClassMenu.RowOf(20), 0);
  EXPECT_EQ(kClassMenu.ItemAt(0, 0), 1);
  EXPECT_EQ(kClassMenu.ItemAt(1, 0), 20);
  EXPECT_EQ(kClassMenu.ItemAt(1, 18), 38);
  EXPECT_EQ(kClassMenu.ItemAt(2, 0), 0);  // no third column

  EXPECT_EQ(kLongList.ItemAt(4, 8), 81);
  EXPECT_EQ(kLongList.ItemAt(4, 9), 0);  // below the last item of the short column
  EXPECT_EQ(kLongList.ItemAt(0, 18), 0);
  EXPECT_EQ(kLongList.ItemAt(0, -1), 0);
  EXPECT_EQ(kLongList.ItemAt(-1, 0), 0);
}

struct Move {
  const char* name;
  int (ListLayout::*move)(int) const;
  int from, to;
};

void CheckMoves(const ListLayout& layout, const std::vector<Move>& moves) {
  for (const Move& m : moves) {
    SCOPED_TRACE(testing::Message() << m.name << " from " << m.from);
    EXPECT_EQ((layout.*m.move)(m.from), m.to);
  }
}

TEST(ListLayoutTest, MovesInTheClassMenu) {
  CheckMoves(kClassMenu, {
                             {"Next", &ListLayout::Next, 1, 2},
                             {"Next", &ListLayout::Next, 19, 20},  // bottom to top of next
                             {"Next", &ListLayout::Next, 38, 38},
                             {"Previous", &ListLayout::Previous, 20, 19},
                             {"Previous", &ListLayout::Previous, 1, 1},
                             {"ColumnRight", &ListLayout::ColumnRight, 5, 24},
                             {"ColumnRight", &ListLayout::ColumnRight, 19, 38},
                             {"ColumnRight", &ListLayout::ColumnRight, 24, 24},
                             {"ColumnLeft", &ListLayout::ColumnLeft, 24, 5},
                             {"ColumnLeft", &ListLayout::ColumnLeft, 20, 1},
                             {"ColumnLeft", &ListLayout::ColumnLeft, 5, 5},
                             {"PageDown", &ListLayout::PageDown, 1, 38},
                             {"PageUp", &ListLayout::PageUp, 38, 1},
                         });
}

TEST(ListLayoutTest, MovesInAListLongerThanItsWindow) {
  // A page is the 36 items of two columns.
  EXPECT_EQ(kLongList.PageSize(), 36);
  CheckMoves(kLongList, {
                            {"Next", &ListLayout::Next, 18, 19},
                            {"Next", &ListLayout::Next, 81, 81},
                            {"ColumnRight", &ListLayout::ColumnRight, 60, 78},
                            // Into the shorter last column: lands on the last item.
                            {"ColumnRight", &ListLayout::ColumnRight, 70, 81},
                            {"ColumnRight", &ListLayout::ColumnRight, 72, 81},
                            {"ColumnRight", &ListLayout::ColumnRight, 75, 75},
                            {"ColumnLeft", &ListLayout::ColumnLeft, 75, 57},
                            {"ColumnLeft", &ListLayout::ColumnLeft, 18, 18},
                            {"PageDown", &ListLayout::PageDown, 1, 37},
                            {"PageDown", &ListLayout::PageDown, 45, 81},
                            {"PageUp", &ListLayout::PageUp, 40, 4},
                            {"PageUp", &ListLayout::PageUp, 30, 1},
                        });
}

TEST(ListLayoutTest, FirstColumnScrollsAsLittleAsPossible) {
  struct Case {
    const ListLayout& layout;
    int item, firstColumn, expected;
  };
  // The clipped list: 30 items, 10 rows, one column of three on screen.
  constexpr ListLayout clipped(43, 10, 44, 30);
  const std::vector<Case> cases = {
      {kLongList, 1, 0, 0},   {kLongList, 36, 0, 0},  // already visible
      {kLongList, 37, 0, 1},                          // one column to the right
      {kLongList, 81, 0, 3},  {kLongList, 81, 1, 3},  {kLongList, 40, 1, 1},
      {kLongList, 40, 2, 2},                           // visible in columns 2 and 3
      {kLongList, 20, 3, 1},                           // back left to its column
      {kLongList, 1, 4, 0},   {kLongList, 75, 4, 3},   // never past the last full view
      {kClassMenu, 38, 0, 0}, {kClassMenu, 38, 1, 0},  // both columns fit
      {clipped, 15, 0, 1},    {clipped, 25, 0, 2},    {clipped, 5, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "columns " << c.layout.Columns() << " item " << c.item
                                    << " first column " << c.firstColumn);
    EXPECT_EQ(c.layout.FirstColumnFor(c.item, c.firstColumn), c.expected);
  }
}

}  // namespace
}  // namespace kalvor::ui
