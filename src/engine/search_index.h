// Every unit a person can look for by name, in one list, and the search over
// it: the units of every conversion screen's from-list, the temperature
// scales and the materials. Pure: the Find window and the command line both
// search it.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/screen_description.h"
#include "engine/search_text.h"
#include "engine/unit.h"

namespace kalvor::engine {

enum class EntryKind : std::uint8_t { kUnit, kTemperatureScale, kMaterial };

struct SearchEntry {
  EntryKind kind;
  const ScreenDescription* screen;  // the screen of a unit; nullptr for a scale or a material
  int item;                         // from-item, scale or material number, from 1
  std::string_view text;            // program text, without marks
  Mark mark;
  std::vector<int> classes;  // the class menu items that open its screen, in menu order
};

// The entry's text as its list shows it, marks included.
std::string ListText(const SearchEntry& entry);

struct SearchMatch {
  const SearchEntry* entry;
  // The class it opens: of the classes sharing its screen, the first whose
  // text holds a typed word, else the first.
  int classItem;
  std::string_view classText;
  MatchRank rank;
};

class SearchIndex {
 public:
  // classTexts[n - 1] is the text of class menu item n.
  explicit SearchIndex(std::vector<std::string_view> classTexts);

  // Entries are added in class menu order, each list in its own order.
  void Add(SearchEntry entry);
  std::span<const SearchEntry> Entries() const { return entries_; }
  std::span<const std::string_view> ClassTexts() const { return classTexts_; }

  // Every entry matching what was typed (program text), best rank first;
  // within a rank in class menu order, then in list order. Every word typed
  // must occur in the entry's text or its class's text. An empty query lists
  // every entry in class menu order.
  std::vector<SearchMatch> Find(std::string_view typed) const;

  // The `count` entries nearest to what was typed, nearest first, ties in
  // class menu order: suggestions for a name that matches nothing.
  std::vector<SearchMatch> Closest(std::string_view typed, std::size_t count) const;

 private:
  std::string_view ClassText(int item) const;

  std::vector<std::string_view> classTexts_;
  std::vector<std::string> classSpellings_;
  std::vector<SearchEntry> entries_;
  std::vector<SearchKey> keys_;
};

}  // namespace kalvor::engine
