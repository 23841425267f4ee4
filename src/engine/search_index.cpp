#include "engine/search_index.h"

#include <algorithm>
#include <utility>

namespace kalvor::engine {
namespace {

// A match with what orders it: its rank or distance, then its class; then
// its place in the index, which is list order.
struct Candidate {
  int key;
  SearchMatch match;
};

// In order of key, class and place. Candidates come in order of place, and
// keys and classes are small numbers: a counting sort keeps the place order
// within each (key, class) and costs one pass, where a keystroke in Find may
// bring a thousand matches.
std::vector<SearchMatch> InOrder(const std::vector<Candidate>& candidates, int classCount) {
  int keys = 0;
  for (const Candidate& candidate : candidates) keys = std::max(keys, candidate.key + 1);
  const auto slots = static_cast<std::size_t>(keys) * static_cast<std::size_t>(classCount + 1);
  auto slot = [classCount](const Candidate& c) {
    return static_cast<std::size_t>(c.key) * static_cast<std::size_t>(classCount + 1) +
           static_cast<std::size_t>(c.match.classItem);
  };
  std::vector<std::size_t> start(slots + 1, 0);
  for (const Candidate& candidate : candidates) ++start[slot(candidate) + 1];
  for (std::size_t i = 1; i <= slots; ++i) start[i] += start[i - 1];
  std::vector<SearchMatch> matches(candidates.size());
  for (const Candidate& candidate : candidates) matches[start[slot(candidate)]++] = candidate.match;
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
    candidates.push_back({static_cast<int>(rank), {&entry, chosen, ClassText(chosen), rank}});
  }
  return InOrder(candidates, static_cast<int>(classTexts_.size()));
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
                          {&entry, classItem, ClassText(classItem), MatchRank::kAnywhere}});
  }
  std::vector<SearchMatch> nearest = InOrder(candidates, static_cast<int>(classTexts_.size()));
  if (nearest.size() > count) nearest.resize(count);
  return nearest;
}

}  // namespace kalvor::engine
