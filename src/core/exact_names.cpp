/*
 * Collects the owners of every form with a given hash, using a binary search in a table sorted by
 * hash.
 */
#include "core/exact_names.h"

#include <algorithm>

namespace kalvor::engine {

void AppendOwners(std::span<const HashedForm> table, std::uint32_t hash,
                  std::vector<std::uint16_t>& owners) {
  const auto* at =
      std::lower_bound(table.data(), table.data() + table.size(), hash,
                       [](const HashedForm& f, std::uint32_t h) { return f.hash < h; });
  // Equal hashes lie together, so the walk stops at the next hash; no match appends nothing.
  for (; at != table.data() + table.size() && at->hash == hash; ++at) owners.push_back(at->owner);
}

}  // namespace kalvor::engine
