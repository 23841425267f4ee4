// Every unit of the catalogue in one index, for looking units up by name.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "core/search_index.h"

namespace kalvor::catalogue {

// Each from-list item of every conversion screen once (a screen shared by
// several classes lists it once, with all of them), the four temperature
// scales and every material, in class menu order. Built on the first call,
// so that start-up does not pay for it.
const engine::SearchIndex& UnitIndex();

// The entry of the unit with text `unitText` (program text) in the list of
// class `classText`.
std::optional<std::size_t> EntryNamed(const engine::SearchIndex& index, std::string_view classText,
                                      std::string_view unitText);

}  // namespace kalvor::catalogue
