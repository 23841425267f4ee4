// What an entry of the unit index converts to, and the conversion of a value
// between them, as the screens make them: for the command line and for the
// resolver's choice between pairs of units.
#pragma once

#include <optional>
#include <vector>

#include "core/conversion_core.h"
#include "core/name_resolver.h"
#include "core/search_index.h"

namespace kalvor::catalogue {

// The units a from-entry converts to, in list order: the to-list its screen
// offers, or the one name of a direct result. Empty for a material.
std::vector<engine::OfferedName> OfferedBy(const engine::SearchEntry& entry);

// `value` converted from the entry to its offered unit `toItem` (from 1).
std::optional<engine::ConversionResult> ConvertEntry(const engine::SearchEntry& from, int toItem,
                                                     long double value, engine::Notation notation);

// The two together, as the resolver takes them.
engine::PairServices UnitPairServices();

}  // namespace kalvor::catalogue
