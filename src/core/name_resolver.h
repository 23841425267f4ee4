// The unit a typed name means, and the pair FROM and TO mean together: the
// resolver the command line takes its units from, ranked as Find ranks
// them, so that Find's first match for a name is the unit taken for it. A
// name that means several units equally is never settled by a guess: the
// answer is the candidates. Pure.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/search_index.h"

namespace kalvor::engine {

// What resolving a pair needs of the conversions: the units a from-entry
// converts to in their list order (its to-list, or the one name of a direct
// result), and the result of converting a fixed value from an entry to one
// of them (item from 1), which tells two pairs that give one result.
struct PairServices {
  std::function<std::vector<OfferedName>(const SearchEntry&)> offered;
  std::function<std::optional<long double>(const SearchEntry&, int toItem)> result;
};

struct Resolution {
  enum class Outcome {
    kFound,          // from (and toItem, with TO)
    kEmpty,          // a name is empty
    kUnknown,        // FROM names nothing
    kMaterial,       // FROM is a material's name: from holds it
    kSeveral,        // FROM names several units: from holds them
    kSeveralTo,      // TO names several units from[0] converts to: toItems
    kUnknownTo,      // TO names nothing: from[0] is FROM's unit
    kCannotConvert,  // from[0] does not convert to `to`
  };
  Outcome outcome = Outcome::kUnknown;
  std::vector<SearchMatch> from;
  int toItem = 0;
  std::vector<int> toItems;
  std::optional<SearchMatch> to;
  bool noneConverts = false;  // kSeveral with TO: none of them converts to it
};

// FROM alone (program text).
Resolution ResolveUnit(const SearchIndex& index, std::string_view from);

// FROM and TO together: among the pairs that convert, the best levels;
// pairs that give one result are not a tie.
Resolution ResolvePair(const SearchIndex& index, std::string_view from, std::string_view to,
                       const PairServices& services);

// A material's name: its whole name or whole words.
Resolution ResolveMaterial(const SearchIndex& index, std::string_view name);

}  // namespace kalvor::engine
