/*
 * Builds the PreparedNames tables from a search index. Each entry's exact forms are hashed and
 * tagged with the entry number. Each offered text's key forms are hashed and tagged with a text
 * number shared by every entry offering that text. Both tables are sorted and deduplicated, and
 * the alias and stale-symbol rows are resolved to entry numbers. Any entry or text number reaching
 * kNoEntry empties the result.
 */
#include "catalogue/prepared_names.h"

#include <algorithm>
#include <map>

#include "catalogue/unit_index.h"
#include "catalogue/unit_names.h"
#include "catalogue/unit_pairs.h"

namespace kalvor::catalogue {
namespace {

// Sorts rows by hash, then owner, and drops exact repeats, which is the order PreparedNames
// promises. std::unique removes only adjacent equal rows, so the sort must come first.
void Sort(std::vector<engine::HashedForm>& rows) {
  const auto order = [](const engine::HashedForm& a, const engine::HashedForm& b) {
    return a.hash != b.hash ? a.hash < b.hash : a.owner < b.owner;
  };
  const auto same = [](const engine::HashedForm& a, const engine::HashedForm& b) {
    return a.hash == b.hash && a.owner == b.owner;
  };
  std::sort(rows.begin(), rows.end(), order);
  rows.erase(std::unique(rows.begin(), rows.end(), same), rows.end());
}

// The entry each row of a name table names.
template <typename Row>
std::vector<std::uint16_t> Named(const engine::SearchIndex& index, std::span<const Row> rows) {
  std::vector<std::uint16_t> entries;
  for (const Row& row : rows) {
    const auto entry = EntryNamed(index, row.classText, row.unitText);
    // A row whose unit the index cannot find gets kNoEntry, so the vector still holds one value
    // per row, in table order.
    entries.push_back(entry ? static_cast<std::uint16_t>(*entry) : kNoEntry);
  }
  return entries;
}

}  // namespace

std::optional<PreparedNames> PrepareNames(const engine::SearchIndex& index) {
  const auto entries = index.Entries();
  if (entries.size() >= kNoEntry) return std::nullopt;
  PreparedNames names;
  std::map<std::string_view, std::uint16_t> textNumbers;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    for (const std::string& form : index.ExactForms(i)) {
      names.entries.push_back({engine::FormHash(form), static_cast<std::uint16_t>(i)});
    }
    // A text offered from several lists has the forms of each list's
    // aliases: all of them, under the one text.
    for (const engine::OfferedName& offered : OfferedBy(entries[i])) {
      if (names.offeredTexts.size() >= kNoEntry) return std::nullopt;
      const auto [at, added] =
          textNumbers.emplace(offered.text, static_cast<std::uint16_t>(names.offeredTexts.size()));
      if (added) names.offeredTexts.push_back(offered.text);
      for (const std::string& form : index.OfferedKey(entries[i], offered.text).ExactForms()) {
        names.offered.push_back({engine::FormHash(form), at->second});
      }
    }
  }
  Sort(names.entries);
  Sort(names.offered);
  names.aliasEntries = Named(index, UnitAliases());
  names.staleEntries = Named(index, StaleSymbols());
  return names;
}

}  // namespace kalvor::catalogue
