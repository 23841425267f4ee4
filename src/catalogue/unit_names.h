// Names of units that their texts lack, and the unit a plain name means
// where several share it: data for the name resolver, each entry naming the
// exact unit it stands for by its class and its whole text.
#pragma once

#include <span>
#include <string_view>

#include "core/name_forms.h"

namespace kalvor::catalogue {

// `name` (program text) means the unit with text `unitText` in the list of
// `classText`. Several entries for one name give the unit it means in each
// quantity, the first where nothing else decides. A unit named by an entry
// is also the default variant of its name in its list (gallon us is the
// U.S. liquid gallon).
struct UnitAlias {
  std::string_view name;
  std::string_view classText;
  std::string_view unitText;
};
std::span<const UnitAlias> UnitAliases();

// A symbol in a unit's text that is another unit's: weber (W), whose symbol
// is Wb; W is the watt. It still finds the unit, but only as a word does.
struct StaleSymbol {
  std::string_view classText;
  std::string_view unitText;
  std::string_view symbol;
};
std::span<const StaleSymbol> StaleSymbols();

// Words of the texts as people write them: the texts' own misspellings
// (candella), American and British spellings that no rule makes one
// (aluminum), and the short words people use (sq, cu, imperial).
std::span<const engine::WordSpelling> WordSpellings();

}  // namespace kalvor::catalogue
