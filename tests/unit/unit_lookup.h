// Units found by their texts as a person reads them (UTF-8), and conversions
// made by those texts through the conversion core, as the screens make them.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/charset.h"
#include "core/conversion_core.h"
#include "core/screen_description.h"

namespace kalvor::testing_support {

// The item number of the unit with this text; 0 when the list has none.
inline int ItemOf(std::span<const engine::Unit> units, std::string_view utf8Text) {
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (ui::ToUtf8(units[i].text) == utf8Text) return static_cast<int>(i + 1);
  }
  return 0;
}

// The route the from-unit with this text takes; nothing when it is not in
// the from-list.
inline std::optional<engine::Route> RouteByText(const engine::ScreenDescription& screen,
                                                std::string_view from) {
  return engine::RouteOf(screen, ItemOf(screen.from.units, from));
}

// `value` converted from the from-unit `from` to the unit `to` among those it
// offers (any text for a direct item); nothing when either is not there.
inline std::optional<engine::ConversionResult> ConvertByText(
    const engine::ScreenDescription& screen, std::string_view from, long double value,
    std::string_view to, engine::Notation notation = engine::Notation::kE) {
  const std::optional<engine::Route> route = RouteByText(screen, from);
  if (!route) return std::nullopt;
  return engine::Convert(screen, ItemOf(screen.from.units, from), ItemOf(route->offered, to), value,
                         notation);
}

}  // namespace kalvor::testing_support
