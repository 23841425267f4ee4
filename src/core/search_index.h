// Every unit a person can look for by name, in one list, and the search over
// it: the units of every conversion screen's from-list, the temperature
// scales and the materials. Pure: the Find window and the command line both
// search it, through the same levels of a match (core/name_key.h).
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/exact_names.h"
#include "core/name_key.h"
#include "core/screen_description.h"
#include "core/unit.h"

namespace kalvor::engine {

enum class EntryKind : std::uint8_t { kUnit, kTemperatureScale, kMaterial };

// The widest members first: an index holds over a thousand, and a one-shot
// command line pays for each page of them.
struct SearchEntry {
  const ScreenDescription* screen;  // the screen of a unit; nullptr for a scale or a material
  std::string_view text;            // program text, without marks
  std::span<const int> classes;     // the class menu items that open its screen, in menu order
  int item;                         // from-item, scale or material number, from 1
  EntryKind kind;
  Mark mark;
  bool preferred = false;  // the default variant of its name in its list
};

// The entry's text as its list shows it, marks included.
std::string ListText(const SearchEntry& entry);

// Whether two entries stand in one list: one screen, or both scales.
bool SameList(const SearchEntry& a, const SearchEntry& b);

struct SearchMatch {
  const SearchEntry* entry;
  // The class it opens: of the classes sharing its screen, the first whose
  // words were typed, else the first.
  int classItem;
  std::string_view classText;
  NameMatch match;
};

class SearchIndex {
 public:
  // classTexts[n - 1] is the text of class menu item n; `spellings` are the
  // words as the texts spell them (static data).
  SearchIndex(std::vector<std::string_view> classTexts, std::span<const WordSpelling> spellings);
  ~SearchIndex();
  SearchIndex(SearchIndex&&) noexcept;

  // The index keeps a list of class menu items, for entries to share.
  std::span<const int> ClassList(std::vector<int> classes);
  // A list of `count` entries that open `classes`, lists added in class
  // menu order: entry n of it (from 0) is make(n) with those classes. A
  // list is made when one of its entries is first needed, so that a lookup
  // makes only the lists it looks at (and reads nothing of the others).
  // Every list is added before any entry is needed.
  void AddList(std::size_t count, std::span<const int> classes,
               std::function<SearchEntry(std::size_t)> make);
  // A name (program text) the entry's text lacks, by its place in the
  // alias table; the entry becomes the default variant of its list.
  void AddAlias(std::size_t entry, std::string_view name, int place);
  // A symbol of the entry's text that is another unit's.
  void DemoteSymbol(std::size_t entry, std::string_view symbol);

  // The forms of its entries and of the units they offer, prepared for
  // this index when the program was built: the exact and folded levels are
  // then looked up, not searched for.
  void UseExactNames(ExactNames names);

  std::size_t Size() const { return size_; }
  // One entry, its list made if need be.
  const SearchEntry& Entry(std::size_t entry) const;
  // Every entry, every list made.
  std::span<const SearchEntry> Entries() const;
  // The entries of class menu item `classItem`'s list: one run of the
  // entries, [first, second).
  std::pair<std::size_t, std::size_t> ClassEntries(int classItem) const;
  std::span<const std::string_view> ClassTexts() const { return classTexts_; }
  std::span<const WordSpelling> Spellings() const { return spellings_; }

  // Every entry matching what was typed (program text), best level first;
  // within a level, the unit a name alone is taken for first, then those
  // whose text begins with what was typed, then in class menu order and list
  // order. An empty query lists every entry in class menu order.
  std::vector<SearchMatch> Find(std::string_view typed) const;
  // The best matches alone, among the units and scales only or the
  // materials only: those of the exact and folded levels where there are
  // some, else every match. Quicker than Find: the keys of the texts that
  // cannot match at those levels are not made.
  std::vector<SearchMatch> FindUnits(std::string_view typed) const;
  std::vector<SearchMatch> FindMaterials(std::string_view typed) const;

  // The `count` entries nearest to what was typed, nearest first, ties in
  // class menu order: suggestions for a name that matches nothing.
  std::vector<SearchMatch> Closest(std::string_view typed, std::size_t count) const;

  // The key of a unit that `from` offers as a to-unit: its text with the
  // aliases and stale symbols of the entry of that text in from's list.
  NameKey OfferedKey(const SearchEntry& from, std::string_view text) const;
  // The texts of the offered units that may match `typed` (or `rest`, when
  // there is one) at the exact or folded level: nothing without prepared
  // names, where any may.
  std::optional<std::vector<std::string_view>> OfferedExactly(const TypedName& typed,
                                                              const TypedName* rest) const;
  // Whether an alias of the unit of that text in from's list passes the
  // quick test (a stale symbol is in the text itself).
  bool AliasMayMatch(const SearchEntry& from, std::string_view text, const TypedProbe& probe) const;

  // The forms at which an entry matches at the exact and folded levels
  // (NameKey::ExactForms), its aliases' included.
  std::vector<std::string> ExactForms(std::size_t entry) const { return Key(entry).ExactForms(); }

  // The contender of a match, for breaking a tie.
  static Contender ContenderOf(const SearchMatch& match);

 private:
  enum class Scope { kAll, kUnits, kMaterials };
  // With `wholeNames`, the matches of the exact and folded levels; those of
  // poorer levels may be left out.
  std::vector<SearchMatch> Find(std::string_view typed, Scope scope, bool wholeNames) const;
  std::vector<SearchMatch> FindBest(std::string_view typed, Scope scope) const;
  std::string_view ClassText(int item) const;
  const NameKey& Key(std::size_t entry) const;

  struct Alias {
    std::size_t entry;
    std::string_view name;
    int place;
  };
  struct Stale {
    std::size_t entry;
    std::string_view symbol;
  };

  // The aliases of the entries, in order of entry, each entry's in the
  // order they were added.
  std::span<const Alias> AliasesOf(std::size_t entry) const;
  // The run of entries that holds from's list (and maybe others), and the
  // aliases of its entries.
  std::pair<std::size_t, std::size_t> RunNear(const SearchEntry& from) const;
  std::span<const Alias> AliasesNear(const SearchEntry& from) const;

  struct List {
    std::size_t first;
    std::size_t count;
    std::span<const int> classes;
    std::function<SearchEntry(std::size_t)> make;
    bool made = false;
    // The keys of its entries, each made when first needed: a search makes
    // the keys of only the entries that pass the quick test.
    std::vector<std::unique_ptr<NameKey>> keys;
  };
  List& ListHolding(std::size_t entry) const;
  // The key of an entry of a made list, whose aliases are `aliases`.
  const NameKey& KeyIn(List& list, std::size_t entry, std::span<const Alias> aliases) const;
  void Make(List& list) const;
  void MakeAll() const;

  // Room for every entry, taken when the first list is made and filled list
  // by list: the pages of the lists never made are never touched.
  struct Room {
    std::size_t size;
    void operator()(SearchEntry* entries) const;
  };
  std::vector<std::string_view> classTexts_;
  std::deque<std::vector<int>> classLists_;  // where each stays, as entries point into it
  std::vector<std::pair<std::size_t, std::size_t>> classEntries_;  // by class item - 1
  std::span<const WordSpelling> spellings_;
  std::size_t size_ = 0;
  mutable std::vector<List> lists_;
  mutable std::unique_ptr<SearchEntry, Room> entries_;
  std::vector<Alias> aliases_;
  std::vector<Stale> stale_;
  ExactNames exact_;
};

}  // namespace kalvor::engine
