#include "engine/search_index.h"

#include <algorithm>
#include <utility>

namespace kalvor::engine {
namespace {

// A match with what orders it: its rank or distance, then its class, then
// its place in the index (which is list order).
struct Candidate {
  int key;
  std::size_t place;
  SearchMatch match;
};

std::vector<SearchMatch> InOrder(std::vector<Candidate> candidates) {
  std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    if (a.key != b.key) return a.key < b.key;
    if (a.match.classItem != b.match.classItem) return a.match.classItem < b.match.classItem;
    return a.place < b.place;
  });
  std::vector<SearchMatch> matches;
  matches.reserve(candidates.size());
  for (const Candidate& candidate : candidates) matches.push_back(candidate.match);
  return matches;
}

}  // namespace

std::string ListText(const SearchEntry& entry) {
  return ItemText(Unit{entry.text, entry.mark, 1});
}

SearchIndex::SearchIndex(std::vector<std::string_view> classTexts)
    : classTexts_(std::move(classTexts)) {
  classSpellings_.reserve(classTexts_.size());
  for (const std::string_view text : classTexts_) classSpellings_.push_back(SearchSpelling(text));
}

void SearchIndex::Add(SearchEntry entry) {
  keys_.emplace_back(entry.text);
  entries_.push_back(std::move(entry));
}

std::string_view SearchIndex::ClassText(int item) const {
  return classTexts_[static_cast<std::size_t>(item - 1)];
}

std::vector<SearchMatch> SearchIndex::Find(std::string_view typed) const {
  const SearchQuery query(typed);
  std::vector<Candidate> candidates;
  candidates.reserve(entries_.size());
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const SearchEntry& entry = entries_[i];
    if (entry.classes.empty()) continue;
    int chosen = 0;
    MatchRank rank = MatchRank::kAnywhere;
    for (const int classItem : entry.classes) {
      const std::string& classSpelling = classSpellings_[static_cast<std::size_t>(classItem - 1)];
      const auto classRank = keys_[i].Rank(query, classSpelling);
      if (!classRank) continue;
      const bool named = entry.classes.size() > 1 && query.AnyWordIn(classSpelling);
      if (chosen == 0 || named) {
        chosen = classItem;
        rank = *classRank;
      }
      if (named || entry.classes.size() == 1) break;
    }
    if (chosen == 0) continue;
    candidates.push_back({static_cast<int>(rank), i, {&entry, chosen, ClassText(chosen), rank}});
  }
  return InOrder(std::move(candidates));
}

std::vector<SearchMatch> SearchIndex::Closest(std::string_view typed, std::size_t count) const {
  const SearchQuery query(typed);
  std::vector<Candidate> candidates;
  candidates.reserve(entries_.size());
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const SearchEntry& entry = entries_[i];
    if (entry.classes.empty()) continue;
    const int classItem = entry.classes.front();
    candidates.push_back({keys_[i].Distance(query),
                          i,
                          {&entry, classItem, ClassText(classItem), MatchRank::kAnywhere}});
  }
  std::vector<SearchMatch> nearest = InOrder(std::move(candidates));
  if (nearest.size() > count) nearest.resize(count);
  return nearest;
}

}  // namespace kalvor::engine
