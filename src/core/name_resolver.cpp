#include "core/name_resolver.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace kalvor::engine {
namespace {

using Outcome = Resolution::Outcome;

// The poorest level the command line takes: a part inside a word is for
// Find's list only.
constexpr NameLevel kPoorestTaken = NameLevel::kWords;

Resolution Empty() {
  Resolution resolution;
  resolution.outcome = Outcome::kEmpty;
  return resolution;
}

bool Blank(std::string_view typed) {
  return typed.find_first_not_of(" \t") == std::string_view::npos;
}

// The index's matches for what was typed that the command line may take:
// units, or only materials.
std::vector<SearchMatch> Matches(const SearchIndex& index, std::string_view typed, bool materials) {
  std::vector<SearchMatch> matches =
      materials ? index.FindMaterials(typed) : index.FindUnits(typed);
  std::erase_if(matches, [](const SearchMatch& m) { return m.match.level > kPoorestTaken; });
  return matches;
}

// Of matches in Find's order, those of the best level left once their tie
// is broken: one, or the candidates of an ambiguous name.
std::vector<SearchMatch> Settled(const std::vector<SearchMatch>& ranked) {
  std::vector<SearchMatch> group;
  std::vector<Contender> contenders;
  for (const SearchMatch& match : ranked) {
    if (match.match.level != ranked.front().match.level) break;
    group.push_back(match);
    contenders.push_back(SearchIndex::ContenderOf(match));
  }
  std::vector<SearchMatch> left;
  for (const std::size_t i : BreakTie(contenders)) left.push_back(group[i]);
  return left;
}

NameLevel Limit(const std::vector<SearchMatch>& matches) {
  if (matches.empty()) return kPoorestTaken;
  return std::max(matches.front().match.level, NameLevel::kFolded);
}

int Score(NameLevel a, NameLevel b) {
  return static_cast<int>(a) + static_cast<int>(b);
}

// A FROM unit and a TO unit it converts to.
struct Pair {
  SearchMatch from;
  int toItem;  // from 1, among what FROM offers
  OfferedName to;
  NameMatch toMatch;
  bool toPreferred;
};

// Whether every pair gives one result, so that which is taken does not matter.
bool OneResult(const std::vector<Pair>& pairs, const PairServices& services) {
  std::optional<long double> first;
  for (const Pair& pair : pairs) {
    const std::optional<long double> result = services.result(*pair.from.entry, pair.toItem);
    if (!result) return false;
    if (!first) {
      first = result;
      continue;
    }
    const long double scale = std::max(std::fabs(*first), std::fabs(*result));
    if (std::fabs(*first - *result) > scale * 1e-12L) return false;
  }
  return true;
}

Resolution Unresolved(const SearchIndex& index, std::string_view typed,
                      const std::vector<SearchMatch>& matches) {
  Resolution resolution;
  if (!matches.empty()) {
    resolution.from = Settled(matches);
    resolution.outcome = resolution.from.size() == 1 ? Outcome::kFound : Outcome::kSeveral;
    return resolution;
  }
  // A material's own name, not a word of one.
  std::vector<SearchMatch> materials = Matches(index, typed, true);
  if (!materials.empty() && materials.front().match.level <= NameLevel::kFolded) {
    resolution.outcome = Outcome::kMaterial;
    resolution.from = {materials.front()};
    return resolution;
  }
  resolution.outcome = Outcome::kUnknown;
  return resolution;
}

}  // namespace

Resolution ResolveUnit(const SearchIndex& index, std::string_view from) {
  if (Blank(from)) return Empty();
  return Unresolved(index, from, Matches(index, from, false));
}

Resolution ResolvePair(const SearchIndex& index, std::string_view from, std::string_view to,
                       const PairServices& services) {
  if (Blank(from) || Blank(to)) return Empty();
  const std::vector<SearchMatch> fromMatches = Matches(index, from, false);
  if (fromMatches.empty()) return Unresolved(index, from, fromMatches);
  // Every pair that converts, each side no poorer than its best match
  // anywhere (or a folded one): a TO that names a unit of another quantity
  // is not taken for a poorer match in FROM's list.
  const NameLevel fromLimit = Limit(fromMatches);
  const TypedName toName(to, index.Spellings());
  std::map<std::pair<const void*, const char*>, NameKey> keys;
  const auto pairsUpTo = [&](NameLevel toLimit) {
    // TO among what each FROM offers: the quick test first, at the levels
    // TO may take (a unit with an alias of its own is always looked at).
    const TypedProbe toProbe(toName, index.ClassTexts(), index.Spellings(),
                             toLimit <= NameLevel::kFolded);
    std::vector<Pair> found;
    for (const SearchMatch& candidate : fromMatches) {
      if (candidate.match.level > fromLimit) break;
      const std::optional<TypedName> toRest =
          toName.Without(candidate.classText, index.Spellings());
      const std::vector<OfferedName> offered = services.offered(*candidate.entry);
      const void* list = SearchIndex::ContenderOf(candidate).list;
      // At the exact and folded levels, the prepared names tell which
      // offered texts may match.
      const std::optional<std::vector<std::string_view>> exactly =
          toLimit <= NameLevel::kFolded ? index.OfferedExactly(toName, toRest ? &*toRest : nullptr)
                                        : std::nullopt;
      for (std::size_t i = 0; i < offered.size(); ++i) {
        if (exactly &&
            std::find(exactly->begin(), exactly->end(), offered[i].text) == exactly->end()) {
          continue;
        }
        if (!toProbe.MayMatch(offered[i].text) &&
            !index.AliasMayMatch(*candidate.entry, offered[i].text, toProbe)) {
          continue;
        }
        auto key = keys.find({list, offered[i].text.data()});
        if (key == keys.end()) {
          key = keys.emplace(std::pair{list, offered[i].text.data()},
                             index.OfferedKey(*candidate.entry, offered[i].text))
                    .first;
        }
        std::optional<NameMatch> match = key->second.Match(toName);
        if (toRest) {
          const std::optional<NameMatch> named = key->second.Match(*toRest);
          if (named && (!match || named->level < match->level)) match = named;
        }
        if (!match || match->level > toLimit) continue;
        found.push_back(
            {candidate, static_cast<int>(i + 1), offered[i], *match, key->second.Named()});
      }
    }
    return found;
  };
  // TO's own best match anywhere is looked for only when no pair has TO at
  // the exact or folded level, which every limit allows.
  std::vector<Pair> pairs = pairsUpTo(NameLevel::kFolded);
  std::vector<SearchMatch> toMatches;
  if (pairs.empty()) {
    toMatches = Matches(index, to, false);
    if (Limit(toMatches) > NameLevel::kFolded) pairs = pairsUpTo(Limit(toMatches));
  }

  if (pairs.empty()) {
    Resolution resolution = Unresolved(index, from, fromMatches);
    if (resolution.outcome == Outcome::kSeveral) {
      resolution.noneConverts = true;
    } else if (toMatches.empty()) {
      resolution.outcome = Outcome::kUnknownTo;
    } else {
      resolution.outcome = Outcome::kCannotConvert;
      resolution.to = Settled(toMatches).front();
    }
    return resolution;
  }

  // The best levels, then FROM's tie broken, then TO's for each FROM left.
  int best = Score(pairs.front().from.match.level, pairs.front().toMatch.level);
  for (const Pair& pair : pairs)
    best = std::min(best, Score(pair.from.match.level, pair.toMatch.level));
  std::erase_if(pairs, [best](const Pair& pair) {
    return Score(pair.from.match.level, pair.toMatch.level) != best;
  });
  std::vector<SearchMatch> froms;
  std::vector<Contender> fromContenders;
  for (const Pair& pair : pairs) {
    if (std::none_of(froms.begin(), froms.end(),
                     [&](const SearchMatch& m) { return m.entry == pair.from.entry; })) {
      froms.push_back(pair.from);
      fromContenders.push_back(SearchIndex::ContenderOf(pair.from));
    }
  }
  std::vector<SearchMatch> fromsLeft;
  for (const std::size_t i : BreakTie(fromContenders)) fromsLeft.push_back(froms[i]);
  std::vector<Pair> left;
  for (const SearchMatch& chosen : fromsLeft) {
    std::vector<const Pair*> ofFrom;
    std::vector<Contender> toContenders;
    for (const Pair& pair : pairs) {
      if (pair.from.entry != chosen.entry) continue;
      ofFrom.push_back(&pair);
      toContenders.push_back(
          {chosen.entry, pair.to.text, pair.to.mark, pair.toPreferred, pair.toMatch});
    }
    for (const std::size_t i : BreakTie(toContenders)) left.push_back(*ofFrom[i]);
  }

  // Of several FROM units, the one for which TO names a single unit: in
  // "C F", Celsius to Fahrenheit rather than coulomb to one of the faradays.
  if (fromsLeft.size() > 1) {
    std::vector<Pair> single;
    for (const SearchMatch& chosen : fromsLeft) {
      const auto count = std::count_if(left.begin(), left.end(), [&](const Pair& pair) {
        return pair.from.entry == chosen.entry;
      });
      if (count == 1) {
        for (const Pair& pair : left) {
          if (pair.from.entry == chosen.entry) single.push_back(pair);
        }
      }
    }
    if (single.size() == 1) {
      left = std::move(single);
      fromsLeft = {left.front().from};
    }
  }

  Resolution resolution;
  if (left.size() == 1 || OneResult(left, services)) {
    resolution.outcome = Outcome::kFound;
    resolution.from = {left.front().from};
    resolution.toItem = left.front().toItem;
    return resolution;
  }
  if (fromsLeft.size() == 1) {
    resolution.outcome = Outcome::kSeveralTo;
    resolution.from = fromsLeft;
    for (const Pair& pair : left) resolution.toItems.push_back(pair.toItem);
    return resolution;
  }
  resolution.outcome = Outcome::kSeveral;
  resolution.from = fromsLeft;
  return resolution;
}

Resolution ResolveMaterial(const SearchIndex& index, std::string_view name) {
  if (Blank(name)) return Empty();
  const std::vector<SearchMatch> matches = Matches(index, name, true);
  Resolution resolution;
  if (matches.empty()) return resolution;
  resolution.from = Settled(matches);
  resolution.outcome = resolution.from.size() == 1 ? Outcome::kFound : Outcome::kSeveral;
  return resolution;
}

}  // namespace kalvor::engine
