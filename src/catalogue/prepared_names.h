// What the unit index's prepared names hold (catalogue/unit_index.h), made
// from an index built without them: for the program that writes them when
// the program is built, and for the test that they are this catalogue's.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "core/exact_names.h"
#include "core/search_index.h"

namespace kalvor::catalogue {

// In the named entries: the row names no unit.
inline constexpr std::uint16_t kNoEntry = std::numeric_limits<std::uint16_t>::max();

struct PreparedNames {
  // Sorted by hash, then owner; no row twice.
  std::vector<engine::HashedForm> entries;
  std::vector<engine::HashedForm> offered;
  std::vector<std::string_view> offeredTexts;
  std::vector<std::uint16_t> aliasEntries;  // by place in UnitAliases()
  std::vector<std::uint16_t> staleEntries;  // by place in StaleSymbols()
};

// Empty when an entry or a text has no number in 16 bits.
std::optional<PreparedNames> PrepareNames(const engine::SearchIndex& index);

}  // namespace kalvor::catalogue
