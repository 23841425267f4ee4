/*
 * Holds the searchable entries as lists added up front, builds each list's entries and name keys
 * only when first needed, and ranks typed names against them. AddList, AddAlias and DemoteSymbol
 * fill the index; the first read allocates one block for all entries, after which no list may be
 * added. Find and its wrappers test entries with a quick probe, make keys lazily, match the typed
 * name and that name without a class's words, then order candidates by level, class and place and
 * bring the tie-broken winner to the front. Closest orders every entry by text distance instead.
 */
#include "core/search_index.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

#include "core/name_forms.h"
#include "core/search_text.h"

namespace kalvor::engine {
namespace {

// A match with what orders it: its level or distance, then its class; then
// its place in the index, which is list order.
struct Candidate {
  // OrderKey's value in Find, a distance in Closest; InOrder sizes its slots by the largest, so it
  // must be non-negative and small.
  int key;
  // The match as returned, its class already chosen.
  SearchMatch match;
};

// In order of key, class and place. Candidates come in order of place, and
// keys and classes are small numbers: a counting sort keeps the place order
// within each (key, class) and costs one pass, where a keystroke in Find may
// bring a thousand matches.
std::vector<SearchMatch> InOrder(const std::vector<Candidate>& candidates, int classCount) {
  int keys = 0;
  for (const Candidate& candidate : candidates) keys = std::max(keys, candidate.key + 1);
  // One slot per key and class item, class items counted from 0 so item classCount still fits:
  // keys 0 to 3 with 5 classes give 4 × 6 = 24 slots.
  const auto slots = static_cast<std::size_t>(keys) * static_cast<std::size_t>(classCount + 1);
  // Slots run by key first, then class: key 2, class 3 with 5 classes is slot 2 × 6 + 3 = 15.
  auto slot = [classCount](const Candidate& c) {
    return static_cast<std::size_t>(c.key) * static_cast<std::size_t>(classCount + 1) +
           static_cast<std::size_t>(c.match.classItem);
  };
  std::vector<std::size_t> start(slots + 1, 0);
  // start[s + 1] first counts slot s; the running sum then makes start[s] the first position of
  // slot s.
  for (const Candidate& candidate : candidates) ++start[slot(candidate) + 1];
  for (std::size_t i = 1; i <= slots; ++i) start[i] += start[i - 1];
  std::vector<SearchMatch> matches(candidates.size());
  // Each placement advances its slot's start, so candidates within one slot keep their input
  // order.
  for (const Candidate& candidate : candidates) matches[start[slot(candidate)]++] = candidate.match;
  return matches;
}

// The order of a match in Find: its level, and within the levels of words,
// the texts that begin with what was typed first.
int OrderKey(const NameMatch& match) {
  const int level = static_cast<int>(match.level);
  // A word-level or poorer match not at the text's beginning gets level × 2 + 1: after that
  // level's beginning matches, before the next level.
  const bool later = match.level >= NameLevel::kWords && !match.beginning;
  return level * 2 + (later ? 1 : 0);
}

// Strictly better only: a better level, then the lower alias value, then a full match over a
// partial one; equal matches are not better.
bool Better(const NameMatch& a, const NameMatch& b) {
  if (a.level != b.level) return a.level < b.level;
  if (a.alias != b.alias) return a.alias < b.alias;
  return a.full && !b.full;
}

// The lists that are not a screen's.
constexpr char kScaleList = 's';
// Only the addresses of these constants matter: scales share one list and materials another, apart
// from every screen pointer.
constexpr char kMaterialList = 'm';

// A unit's list is its screen. The return after the switch also catches any kind value outside the
// three cases.
const void* ListOf(const SearchEntry& entry) {
  switch (entry.kind) {
    case EntryKind::kUnit:
      return entry.screen;
    case EntryKind::kTemperatureScale:
      return &kScaleList;
    case EntryKind::kMaterial:
      break;
  }
  return &kMaterialList;
}

}  // namespace

// Built as the text of a unit item with the entry's text and mark.
std::string ListText(const SearchEntry& entry) {
  return ItemText(Unit{entry.text, entry.mark, 1});
}

// Same list: same screen, both scales, or both materials.
bool SameList(const SearchEntry& a, const SearchEntry& b) {
  return ListOf(a) == ListOf(b);
}

// Every class starts with the empty run {0, 0} until AddList gives it entries.
SearchIndex::SearchIndex(std::vector<std::string_view> classTexts,
                         std::span<const WordSpelling> spellings)
    : classTexts_(std::move(classTexts)),
      classEntries_(classTexts_.size(), {0, 0}),
      spellings_(spellings) {
  // More than the catalogue's aliases: none moves while they are added.
  constexpr std::size_t kAliases = 256;
  aliases_.reserve(kAliases);
}

SearchIndex::~SearchIndex() = default;
SearchIndex::SearchIndex(SearchIndex&&) noexcept = default;

// Returns a view of the stored copy, which lists and their entries use as their class list.
std::span<const int> SearchIndex::ClassList(std::vector<int> classes) {
  return classLists_.emplace_back(std::move(classes));
}

// Positions are handed out in order of adding; a class's run spans from the first entry of its
// first list to the end of its last, including any lists added in between.
void SearchIndex::AddList(std::size_t count, std::span<const int> classes,
                          std::function<SearchEntry(std::size_t)> make) {
  // A list added once entries are handed out would move them.
  if (entries_) std::abort();
  // An empty list changes nothing, not even its classes' runs.
  if (count == 0) return;
  for (const int classItem : classes) {
    auto& run = classEntries_[static_cast<std::size_t>(classItem - 1)];
    if (run.first == run.second) run.first = size_;
    run.second = size_ + count;
  }
  // Entries are not made here: make is kept and called per entry on first need, and the list
  // starts unmade with no keys.
  lists_.push_back({size_, count, classes, std::move(make), false, {}});
  size_ += count;
}

// The block is raw allocator storage; only deallocate runs here, no entry destructors.
void SearchIndex::Room::operator()(SearchEntry* entries) const {
  std::allocator<SearchEntry>().deallocate(entries, size);
}

SearchIndex::List& SearchIndex::ListHolding(std::size_t entry) const {
  // Lists are in order of first, so the holder is the last one starting at or before entry; entry
  // must lie below size_.
  const auto after = std::upper_bound(lists_.begin(), lists_.end(), entry,
                                      [](std::size_t e, const List& l) { return e < l.first; });
  return *(after - 1);
}

// Builds a list's entries in place, once; the first call allocates the block for all size_
// entries.
void SearchIndex::Make(List& list) const {
  if (list.made) return;
  if (!entries_) {
    entries_ = std::unique_ptr<SearchEntry, Room>(std::allocator<SearchEntry>().allocate(size_),
                                                  Room{size_});
  }
  // Aliases are sorted by entry, so one forward walk from the list's first entry reaches each
  // entry's aliases in turn.
  auto alias = std::lower_bound(aliases_.begin(), aliases_.end(), list.first,
                                [](const Alias& a, std::size_t e) { return a.entry < e; });
  for (std::size_t n = 0; n < list.count; ++n) {
    const std::size_t at = list.first + n;
    SearchEntry entry = list.make(n);
    entry.classes = list.classes;
    while (alias != aliases_.end() && alias->entry < at) ++alias;
    // An entry an alias names is the default variant of its name.
    if (alias != aliases_.end() && alias->entry == at) entry.preferred = true;
    std::construct_at(entries_.get() + at, entry);
  }
  // One empty key slot per entry, filled by KeyIn on demand.
  list.keys.resize(list.count);
  list.made = true;
}

// Entries reads the whole block, so every list must be made first.
void SearchIndex::MakeAll() const {
  for (List& list : lists_) Make(list);
}

// Only the holding list is made, not the others.
const SearchEntry& SearchIndex::Entry(std::size_t entry) const {
  Make(ListHolding(entry));
  return entries_.get()[entry];
}

std::span<const SearchEntry> SearchIndex::Entries() const {
  MakeAll();
  return {entries_.get(), size_};
}

// Inserting at the upper bound keeps aliases_ sorted by entry and in order of adding within one
// entry. On a list already made, the entry is marked preferred as Make would, and its key dropped
// so the next use rebuilds it with the alias.
void SearchIndex::AddAlias(std::size_t entry, std::string_view name, int place) {
  const auto after = std::upper_bound(aliases_.begin(), aliases_.end(), entry,
                                      [](std::size_t e, const Alias& a) { return e < a.entry; });
  aliases_.insert(after, {entry, name, place});
  List& list = ListHolding(entry);
  if (list.made) {
    entries_.get()[entry].preferred = true;
    list.keys[entry - list.first].reset();
  }
}

// While these are empty, OfferedExactly gives nullopt and Find looks at every entry.
void SearchIndex::UseExactNames(ExactNames names) {
  exact_ = names;
}

// Recorded for keys made later; a key already made is dropped so KeyIn applies the demotion on its
// next use.
void SearchIndex::DemoteSymbol(std::size_t entry, std::string_view symbol) {
  stale_.push_back({entry, symbol});
  List& list = ListHolding(entry);
  if (list.made) list.keys[entry - list.first].reset();
}

// Class items count from 1; a class no list opened still has {0, 0}.
std::pair<std::size_t, std::size_t> SearchIndex::ClassEntries(int classItem) const {
  return classEntries_[static_cast<std::size_t>(classItem - 1)];
}

std::string_view SearchIndex::ClassText(int item) const {
  return classTexts_[static_cast<std::size_t>(item - 1)];
}

// Empty where the entry has no alias.
std::span<const SearchIndex::Alias> SearchIndex::AliasesOf(std::size_t entry) const {
  const auto first = std::lower_bound(aliases_.begin(), aliases_.end(), entry,
                                      [](const Alias& a, std::size_t e) { return a.entry < e; });
  auto end = first;
  while (end != aliases_.end() && end->entry == entry) ++end;
  return {first, end};
}

// An entry with no class stands for the whole index.
std::pair<std::size_t, std::size_t> SearchIndex::RunNear(const SearchEntry& from) const {
  // A list's entries are one run, that of each class it opens.
  if (from.classes.empty()) return {0, size_};
  return ClassEntries(from.classes.front());
}

// Two binary searches by entry bound the aliases of the run near from.
std::span<const SearchIndex::Alias> SearchIndex::AliasesNear(const SearchEntry& from) const {
  const auto [first, end] = RunNear(from);
  const auto begin = std::lower_bound(aliases_.begin(), aliases_.end(), first,
                                      [](const Alias& a, std::size_t e) { return a.entry < e; });
  const auto past = std::lower_bound(begin, aliases_.end(), end,
                                     [](const Alias& a, std::size_t e) { return a.entry < e; });
  return {begin, past};
}

const NameKey& SearchIndex::Key(std::size_t entry) const {
  List& list = ListHolding(entry);
  Make(list);
  return KeyIn(list, entry, AliasesOf(entry));
}

const NameKey& SearchIndex::KeyIn(List& list, std::size_t entry,
                                  std::span<const Alias> aliases) const {
  std::unique_ptr<NameKey>& key = list.keys[entry - list.first];
  // A key is made once, from the entry's text, whether it is a material, its aliases in order and
  // every demotion recorded for it, then kept until AddAlias or DemoteSymbol resets it.
  if (!key) {
    const SearchEntry& e = entries_.get()[entry];
    key = std::make_unique<NameKey>(e.text, e.kind == EntryKind::kMaterial, spellings_);
    for (const Alias& alias : aliases) key->AddAlias(alias.name, alias.place, spellings_);
    for (const Stale& stale : stale_) {
      if (stale.entry == entry) key->DemoteSymbol(stale.symbol);
    }
  }
  return *key;
}

// Not cached: a key for a text a from-entry offers, taking aliases of same-list entries in the run
// whose text has the same wording, but demotions only of entries whose text is exactly this one.
NameKey SearchIndex::OfferedKey(const SearchEntry& from, std::string_view text) const {
  NameKey key(text, false, spellings_);
  for (const Alias& alias : AliasesNear(from)) {
    // Entry makes the alias's list if it is not yet made.
    const SearchEntry& e = Entry(alias.entry);
    if (SameList(e, from) && SameWording(e.text, text)) {
      key.AddAlias(alias.name, alias.place, spellings_);
    }
  }
  const auto [first, end] = RunNear(from);
  for (const Stale& stale : stale_) {
    if (stale.entry < first || stale.entry >= end) continue;
    const SearchEntry& e = Entry(stale.entry);
    if (SameList(e, from) && e.text == text) key.DemoteSymbol(stale.symbol);
  }
  return key;
}

std::optional<std::vector<std::string_view>> SearchIndex::OfferedExactly(
    const TypedName& typed, const TypedName* rest) const {
  // nullopt tells the caller to test every offered text.
  if (exact_.Empty()) return std::nullopt;
  std::vector<std::uint16_t> owners;
  for (const TypedName* name : {&typed, rest}) {
    if (name == nullptr) continue;
    for (const std::string_view form : name->ExactForms()) {
      AppendOwners(exact_.offered, FormHash(form), owners);
    }
  }
  std::vector<std::string_view> texts;
  for (const std::uint16_t owner : owners) {
    // Owner numbers past offeredTexts are skipped; the result may be empty, and then no offered
    // text is taken at these levels.
    if (owner < exact_.offeredTexts.size()) texts.push_back(exact_.offeredTexts[owner]);
  }
  return texts;
}

// Whether the probe may match an alias standing for this text: one of a same-list entry in the run
// whose text has the same wording.
bool SearchIndex::AliasMayMatch(const SearchEntry& from, std::string_view text,
                                const TypedProbe& probe) const {
  const std::span<const Alias> aliases = AliasesNear(from);
  return std::any_of(aliases.begin(), aliases.end(), [&](const Alias& alias) {
    const SearchEntry& e = Entry(alias.entry);
    return SameList(e, from) && SameWording(e.text, text) && probe.MayMatch(alias.name);
  });
}

// Static: all of it comes from the match and its entry, list being the address SameList compares.
Contender SearchIndex::ContenderOf(const SearchMatch& match) {
  const SearchEntry& entry = *match.entry;
  return {ListOf(entry), entry.text, entry.mark, entry.preferred, match.match};
}

// Every kind of entry, at every level.
std::vector<SearchMatch> SearchIndex::Find(std::string_view typed) const {
  return Find(typed, Scope::kAll, false);
}

std::vector<SearchMatch> SearchIndex::FindUnits(std::string_view typed) const {
  return FindBest(typed, Scope::kUnits);
}

std::vector<SearchMatch> SearchIndex::FindMaterials(std::string_view typed) const {
  return FindBest(typed, Scope::kMaterials);
}

// Whole names first, keeping only exact and folded levels; only when none is left is the full
// search run, so a whole-name match hides all word matches.
std::vector<SearchMatch> SearchIndex::FindBest(std::string_view typed, Scope scope) const {
  std::vector<SearchMatch> best = Find(typed, scope, true);
  std::erase_if(best, [](const SearchMatch& m) { return m.match.level > NameLevel::kFolded; });
  if (!best.empty()) return best;
  return Find(typed, scope, false);
}

std::vector<SearchMatch> SearchIndex::Find(std::string_view typed, Scope scope,
                                           bool wholeNames) const {
  const TypedName name(typed, spellings_);
  const TypedProbe probe(name, classTexts_, spellings_, wholeNames);
  // What was typed without the words of each class, where it names one.
  std::vector<std::optional<TypedName>> without;
  without.reserve(classTexts_.size());
  for (const std::string_view classText : classTexts_) {
    // One slot per class in class order, read as class item - 1 below; nullopt where Without gives
    // nothing.
    without.push_back(name.Without(classText, spellings_));
  }
  // At the exact and folded levels, the prepared names tell which entries
  // may match: only those are looked at.
  std::vector<std::uint16_t> listed;
  // With word levels wanted, or no prepared names, every entry is looked at.
  const bool prepared = wholeNames && !exact_.Empty();
  if (prepared) {
    const auto add = [this, &listed](const TypedName& typedName) {
      for (const std::string_view form : typedName.ExactForms()) {
        AppendOwners(exact_.entries, FormHash(form), listed);
      }
    };
    add(name);
    for (const std::optional<TypedName>& rest : without) {
      if (rest) add(*rest);
    }
    // Sorted and unique, so each entry is considered once and in place order, which InOrder keeps
    // within a slot.
    std::sort(listed.begin(), listed.end());
    listed.erase(std::unique(listed.begin(), listed.end()), listed.end());
  }
  std::vector<Candidate> candidates;
  candidates.reserve(prepared ? listed.size() : size_);
  // Entry `i` of `list`, whose aliases are `aliases`.
  const auto consider = [&](std::size_t i, List& list, std::span<const Alias> aliases) {
    const SearchEntry& entry = entries_.get()[i];
    // An entry with no class never matches.
    if (entry.classes.empty()) return;
    const bool material = entry.kind == EntryKind::kMaterial;
    if ((scope == Scope::kUnits && material) || (scope == Scope::kMaterials && !material)) return;
    // The quick test spares making keys; once a key is made, matching it is
    // quicker than the test (Find, key after key).
    if (!list.keys[i - list.first] && !probe.MayMatch(entry.text) &&
        std::none_of(aliases.begin(), aliases.end(),
                     [&probe](const Alias& alias) { return probe.MayMatch(alias.name); })) {
      return;
    }
    // Reached when a key already exists or the probe passes for the text or an alias; a missing
    // key is made here.
    const NameKey& key = KeyIn(list, i, aliases);
    std::optional<NameMatch> best = key.Match(name);
    // The first class is the default; a class whose rest matches no worse than the best so far
    // replaces it, and the break makes the first such class win.
    int chosen = entry.classes.front();
    for (const int classItem : entry.classes) {
      const std::optional<TypedName>& rest = without[static_cast<std::size_t>(classItem - 1)];
      if (!rest) continue;
      const std::optional<NameMatch> named = key.Match(*rest);
      // A class whose words were typed is the one it opens, at a match as good.
      if (named && (!best || !Better(*best, *named))) {
        best = named;
        chosen = classItem;
        break;
      }
    }
    if (!best) return;
    candidates.push_back({OrderKey(*best), {&entry, chosen, ClassText(chosen), *best}});
  };
  if (prepared) {
    for (const std::size_t i : listed) {
      // Owner numbers past the index are skipped.
      if (i >= size_) continue;
      List& list = ListHolding(i);
      Make(list);
      consider(i, list, AliasesOf(i));
    }
  } else {
    // Every entry, list by list, the aliases alongside.
    auto alias = aliases_.begin();
    // The sorted aliases walk alongside the entries, giving each its run without a search.
    for (List& list : lists_) {
      Make(list);
      for (std::size_t i = list.first; i < list.first + list.count; ++i) {
        while (alias != aliases_.end() && alias->entry < i) ++alias;
        auto past = alias;
        while (past != aliases_.end() && past->entry == i) ++past;
        consider(i, list, {alias, past});
      }
    }
  }
  // Class items run from 1 to the class count, which InOrder needs to size each key's slots.
  std::vector<SearchMatch> matches = InOrder(candidates, static_cast<int>(classTexts_.size()));
  // The unit the best level is taken for comes first: among the units, as
  // the command line takes it (a material is never its answer), or among
  // the materials where no unit matches as well.
  if (matches.size() > 1 && !name.Empty()) {
    // At the best level, units compete when any unit matches there, otherwise materials.
    const NameLevel best = matches.front().match.level;
    const bool units = std::any_of(matches.begin(), matches.end(), [best](const SearchMatch& m) {
      return m.match.level == best && m.entry->kind != EntryKind::kMaterial;
    });
    std::vector<std::size_t> places;
    std::vector<Contender> contenders;
    for (std::size_t i = 0; i < matches.size() && matches[i].match.level == best; ++i) {
      if ((matches[i].entry->kind == EntryKind::kMaterial) == units) continue;
      places.push_back(i);
      contenders.push_back(ContenderOf(matches[i]));
    }
    const std::vector<std::size_t> left = BreakTie(contenders);
    // Only a single winner moves: the rotation brings it to the front and shifts those before it
    // back one, in order; a real tie leaves the order as is.
    if (left.size() == 1) {
      const auto place = static_cast<std::ptrdiff_t>(places[left.front()]);
      std::rotate(matches.begin(), matches.begin() + place, matches.begin() + place + 1);
    }
  }
  return matches;
}

std::vector<SearchMatch> SearchIndex::Closest(std::string_view typed, std::size_t count) const {
  const SearchQuery query(typed);
  std::vector<Candidate> candidates;
  candidates.reserve(size_);
  // Entries makes every list first.
  for (const SearchEntry& entry : Entries()) {
    if (entry.classes.empty()) continue;
    const int classItem = entry.classes.front();
    // Each entry counts under its first class, with an empty name match: distance alone orders
    // these.
    candidates.push_back(
        {SearchKey(entry.text).Distance(query), {&entry, classItem, ClassText(classItem), {}}});
  }
  std::vector<SearchMatch> nearest = InOrder(candidates, static_cast<int>(classTexts_.size()));
  // With fewer entries than count, all are returned.
  if (nearest.size() > count) nearest.resize(count);
  return nearest;
}

}  // namespace kalvor::engine
