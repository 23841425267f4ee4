// Every unit of the catalogue in one index, for looking units up by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/search_index.h"

namespace kalvor::catalogue {

// Each from-list item of every conversion screen once (a screen shared by
// several classes lists it once, with all of them), the four temperature
// scales and every material, in class menu order. Built on the first call,
// so that start-up does not pay for it.
const engine::SearchIndex& UnitIndex();

// The entries the name tables (catalogue/unit_names.h) name, by their place
// in each table, prepared with the exact names: building the index takes
// each from there, where looking it up would make its list (the unit tests
// check them against the catalogue).
struct NamedEntries {
  std::span<const std::uint16_t> aliases;  // by place in UnitAliases()
  std::span<const std::uint16_t> stale;    // by place in StaleSymbols()
};

// The same index from the catalogue alone, without its prepared names: what
// they are prepared from when the program is built, and what they are
// checked against. `prepared` only spares looking up the named entries.
engine::SearchIndex BuildUnitIndex(const NamedEntries& prepared = {});
NamedEntries PreparedNamedEntries();

// The exact and folded forms of UnitIndex's entries and of the units they
// offer (core/exact_names.h), prepared when the program is built, from
// BuildUnitIndex, by the program in catalogue/prepared/.
engine::ExactNames PreparedExactNames();

// The entry of the unit with text `unitText` (program text) in the list of
// class `classText`.
std::optional<std::size_t> EntryNamed(const engine::SearchIndex& index, std::string_view classText,
                                      std::string_view unitText);

}  // namespace kalvor::catalogue
