// What a conversion screen is made of, as data: its lists, their windows and
// titles, and how each from-item goes on after the value is entered. One
// generic procedure runs every screen described this way.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/list_geometry.h"
#include "core/unit.h"

namespace kalvor::engine {

// A unit list: its units, item n being units[n - 1], and its place.
struct UnitListSettings {
  std::span<const Unit> units;
  ListGeometry geometry;
};

// "► CONVERT FROM ◄" or " CONVERT FROM ".
enum class FromTitle : std::uint8_t { kArrows, kPlain };
// "◄► CONVERT TO ◄►" or "◄►  CONVERT TO  ◄►".
enum class ToTitle : std::uint8_t { kOneBlank, kTwoBlanks };

// How a from-item's factor takes the entered value to the base unit.
enum class FromStep : std::uint8_t { kMultiply, kDivide };

// A from-item converted at once, without a to-list: the base value is the
// result, shown under `resultName`.
struct DirectItem {
  int item;
  FromStep step;
  std::string_view resultName;
  int resultWidth = 20;
};

// How a list's bottom title closes after the class text: " ◄" or " ◄►".
enum class BottomClose : std::uint8_t { kArrow, kArrowPair };

struct ToListSettings {
  UnitListSettings list;
  ToTitle title = ToTitle::kTwoBlanks;
  BottomClose bottomClose = BottomClose::kArrow;
};

// In toListOf: the item has no to-list of its own, its from-list's window serves.
inline constexpr std::uint8_t kNoToList = 0;

struct ScreenDescription {
  UnitListSettings from;
  FromTitle fromTitle = FromTitle::kArrows;
  // The to-phase in the from-list's own window.
  ToTitle sameWindowTitle = ToTitle::kOneBlank;
  int sameWindowCount = 0;  // cut the list to its first n items (0: keep all)
  // By from-item (index item - 1): kNoToList, or k for toLists[k - 1].
  // Empty: every item goes on in the same window.
  std::span<const std::uint8_t> toListOf = {};
  std::span<const ToListSettings> toLists = {};
  std::span<const DirectItem> direct = {};
  int resultWidth = 20;
};

}  // namespace kalvor::engine
