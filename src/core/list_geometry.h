// Where a list goes on the screen and how it looks, as data: the one
// description of a list's place that the catalogue writes and the screens
// open their lists from.
#pragma once

#include <cstdint>

namespace kalvor::engine {

// A window edge: a fixed row, or one counted back from the screen's last row.
struct RowEdge {
  int value;
  bool fromBottom;
  constexpr int Resolve(int screenRows) const { return fromBottom ? screenRows - value : value; }
};
constexpr RowEdge ScreenRowsMinus(int rows) {
  return {rows, true};
}

enum class ShadowKind : std::uint8_t { kSeeThrough = 0, kSolid = 1 };

struct ListGeometry {
  int x1;
  int y1;
  int x2;
  RowEdge y2;
  int columnWidth;
  bool scrollByPage = false;
  ShadowKind shadow = ShadowKind::kSolid;
};

}  // namespace kalvor::engine
