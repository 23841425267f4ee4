#include "cli/unit_lookup.h"

#include <algorithm>
#include <string>

#include "cli/typed_text.h"
#include "engine/search_text.h"
#include "ui/charset.h"

namespace kalvor::cli {
namespace {

using engine::EntryKind;
using engine::MatchRank;
using engine::SearchMatch;

constexpr std::size_t kMostCandidates = 10;
constexpr std::size_t kSuggestions = 5;
// Longer than any unit's text: a name this long gets no suggestions (their
// search grows with its length) and is shown cut.
constexpr std::size_t kLongestName = 80;

std::string Quoted(std::string_view typed) {
  return QuotedInput(typed);
}

// What was typed, in the program's character set; nothing when a character
// has no byte there, so that it names no unit.
std::optional<std::string> ProgramText(std::string_view typed) {
  return ui::FromUtf8(typed);
}

bool IsMaterial(const SearchMatch& match) {
  return match.entry->kind == EntryKind::kMaterial;
}

// A unit as a candidate line: its class, then its text.
void AppendCandidate(Report& report, std::string_view classText, std::string_view text,
                     OutputCharset charset) {
  report.err.append("  ");
  report.err.append(classText);
  report.err.append(": ");
  AppendOutputText(report.err, text, charset);
  report.err.push_back('\n');
}

void AppendCandidates(Report& report, const std::vector<SearchMatch>& matches,
                      OutputCharset charset) {
  for (std::size_t i = 0; i < matches.size() && i < kMostCandidates; ++i) {
    AppendCandidate(report, matches[i].classText, matches[i].entry->text, charset);
  }
  if (matches.size() > kMostCandidates) {
    report.err.append("  and " + std::to_string(matches.size() - kMostCandidates) + " more\n");
  }
}

// An offered to-unit that matches TO.
struct OfferedMatch {
  int item;  // from 1
  OfferedUnit unit;
  MatchRank rank;
};

MatchRank RankOf(const SearchMatch& match) {
  return match.rank;
}
MatchRank RankOf(const OfferedMatch& match) {
  return match.rank;
}
std::string_view TextOf(const SearchMatch& match) {
  return match.entry->text;
}
std::string_view TextOf(const OfferedMatch& match) {
  return match.unit.text;
}
bool IsSi(const SearchMatch& match) {
  return match.entry->mark == engine::Mark::kSi;
}
bool IsSi(const OfferedMatch& match) {
  return match.unit.mark == engine::Mark::kSi;
}
// The class a match was found under; the offered units are FROM's.
std::string_view ClassOf(const SearchMatch& match) {
  return match.classText;
}
std::string_view ClassOf(const OfferedMatch&) {
  return {};
}
// The list a match stands in; the offered units are one list.
const void* ListOf(const SearchMatch& match) {
  return match.entry->screen;
}
const void* ListOf(const OfferedMatch&) {
  return nullptr;
}

// Groups in parentheses: a unit's symbol, and a qualifier such as (U.S.
// survey) that tells a variant from the unit of the same name.
std::ptrdiff_t Groups(std::string_view text) {
  return std::count(text.begin(), text.end(), '(');
}

// What was typed without the words of `classText`: the unit's own name when
// the class was named to tell units of the same name apart.
std::string WithoutClassWords(const std::string& typedSpelling, std::string_view classText) {
  if (classText.empty()) return typedSpelling;
  const std::string classSpelling = engine::SearchSpelling(classText);
  std::string rest;
  std::string_view words = typedSpelling;
  while (!words.empty()) {
    const std::size_t blank = std::min(words.find(' '), words.size());
    const std::string_view word = words.substr(0, blank);
    if (classSpelling.find(word) == std::string::npos) {
      if (!rest.empty()) rest.push_back(' ');
      rest.append(word);
    }
    words.remove_prefix(std::min(words.size(), blank + 1));
  }
  return rest;
}

// Whether `text` has what was typed, capitals and small letters as typed, as
// its name or as a symbol in parentheses: pm is picometre (pm), Pm petametre.
bool NamedAsTyped(std::string_view text, std::string_view typed) {
  while (!typed.empty() && typed.front() == ' ') typed.remove_prefix(1);
  while (!typed.empty() && typed.back() == ' ') typed.remove_suffix(1);
  if (typed.empty()) return false;
  const std::string symbol = "(" + std::string(typed) + ")";
  return text == typed || text.find(symbol) != std::string_view::npos ||
         (text.starts_with(typed) && text.substr(typed.size()).starts_with(" ("));
}

// Of the matches in rank order, those of the best rank. Among several, the
// one whose whole text is what was typed (or what was typed besides the
// words of its class, as in "time second (s)") stands alone, then the one
// named with the capitals typed; so does, in one list, the SI unit ("m" is metre (m), not
// millimicrons (m )), else the unit named plainly beside its qualified variants ("foot" is foot
// (ft), not foot (ft) (U.S. survey)).
template <typename T>
std::vector<T> Best(const std::vector<T>& ranked, std::string_view typed) {
  const std::string typedSpelling = engine::SearchSpelling(typed);
  std::vector<T> best;
  for (const T& match : ranked) {
    if (RankOf(match) != RankOf(ranked.front())) break;
    best.push_back(match);
  }
  if (best.size() < 2) return best;
  for (const bool withoutClass : {false, true}) {
    std::vector<T> whole;
    for (const T& match : best) {
      const std::string named =
          withoutClass ? WithoutClassWords(typedSpelling, ClassOf(match)) : typedSpelling;
      if (engine::SearchSpelling(TextOf(match)) == named) whole.push_back(match);
    }
    if (whole.size() == 1) return whole;
  }
  const auto asTyped = [typed](const T& match) { return NamedAsTyped(TextOf(match), typed); };
  if (std::count_if(best.begin(), best.end(), asTyped) == 1) {
    return {*std::find_if(best.begin(), best.end(), asTyped)};
  }
  const bool oneList = std::all_of(best.begin(), best.end(), [&](const T& match) {
    return ListOf(match) == ListOf(best.front());
  });
  if (!oneList) return best;
  const auto isSi = [](const T& match) { return IsSi(match); };
  if (std::count_if(best.begin(), best.end(), isSi) == 1) {
    return {*std::find_if(best.begin(), best.end(), isSi)};
  }
  const auto plainest = std::min_element(best.begin(), best.end(), [](const T& a, const T& b) {
    return Groups(TextOf(a)) < Groups(TextOf(b));
  });
  const auto asPlain = std::count_if(best.begin(), best.end(), [&](const T& match) {
    return Groups(TextOf(match)) == Groups(TextOf(*plainest));
  });
  if (asPlain == 1) return {*plainest};
  return best;
}

// The offered units matching `query`, best rank first, then in list order.
std::vector<OfferedMatch> MatchOffered(const std::vector<OfferedUnit>& units,
                                       const engine::SearchQuery& query,
                                       std::string_view classText) {
  const std::string classSpelling = engine::SearchSpelling(classText);
  std::vector<OfferedMatch> matches;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const auto rank = engine::SearchKey(units[i].text).Rank(query, classSpelling);
    if (rank) matches.push_back({static_cast<int>(i + 1), units[i], *rank});
  }
  std::stable_sort(matches.begin(), matches.end(),
                   [](const OfferedMatch& a, const OfferedMatch& b) { return a.rank < b.rank; });
  return matches;
}

// The index's matches for what was typed, without the materials (or only
// them).
std::vector<SearchMatch> Matches(const engine::SearchIndex& index, const std::string& text,
                                 bool materials) {
  std::vector<SearchMatch> matches = index.Find(text);
  std::erase_if(matches, [materials](const SearchMatch& m) { return IsMaterial(m) != materials; });
  return matches;
}

Report Unknown(const engine::SearchIndex& index, std::string_view typed,
               const std::optional<std::string>& text, bool materials, OutputCharset charset) {
  Report report;
  const std::string unknown =
      std::string("no ") + (materials ? "material" : "unit") + " is named " + Quoted(typed);
  if (!text || text->size() > kLongestName) return report.Fail(kMisused, unknown);
  report.Fail(kMisused, unknown + "; the closest are:");
  std::vector<SearchMatch> closest = index.Closest(*text, index.Entries().size());
  std::erase_if(closest, [materials](const SearchMatch& m) { return IsMaterial(m) != materials; });
  if (closest.size() > kSuggestions) closest.resize(kSuggestions);
  AppendCandidates(report, closest, charset);
  return report;
}

// TO typed for a FROM that names one unit, but matching none it offers.
Report UnknownTo(std::string_view typed, const std::optional<std::string>& text,
                 const SearchMatch& from, const std::vector<OfferedUnit>& offered,
                 OutputCharset charset) {
  Report report;
  const std::string unknown = "no unit is named " + Quoted(typed);
  if (!text || text->size() > kLongestName) return report.Fail(kMisused, unknown);
  report.Fail(kMisused, unknown + "; the closest that " + OutputText(from.entry->text, charset) +
                            " converts to are:");
  const engine::SearchQuery query(*text);
  std::vector<std::pair<int, std::size_t>> distances;
  for (std::size_t i = 0; i < offered.size(); ++i) {
    distances.emplace_back(engine::SearchKey(offered[i].text).Distance(query), i);
  }
  std::stable_sort(distances.begin(), distances.end());
  for (std::size_t i = 0; i < distances.size() && i < kSuggestions; ++i) {
    AppendCandidate(report, from.classText, offered[distances[i].second].text, charset);
  }
  return report;
}

Report Several(std::string_view typed, const std::vector<SearchMatch>& matches,
               OutputCharset charset, std::string_view besides = {}) {
  Report report;
  report.Fail(kMisused, Quoted(typed) + " names several units" + std::string(besides) + ":");
  AppendCandidates(report, matches, charset);
  return report;
}

}  // namespace

std::variant<FoundUnits, Report> FindUnits(const engine::SearchIndex& index, std::string_view from,
                                           std::optional<std::string_view> to,
                                           const OfferedUnits& offered, OutputCharset charset) {
  for (const auto name : {std::optional<std::string_view>(from), to}) {
    if (name && engine::SearchQuery(*name).Empty()) {
      return Report{}.Fail(kMisused, "a unit's name is empty");
    }
  }
  const std::optional<std::string> fromText = ProgramText(from);
  std::vector<SearchMatch> fromMatches;
  if (fromText) fromMatches = Matches(index, *fromText, false);
  if (fromMatches.empty()) {
    if (fromText) {
      // A material's own name, not a word inside one.
      const std::vector<SearchMatch> materials = Matches(index, *fromText, true);
      if (!materials.empty() && materials.front().rank <= MatchRank::kBeginning) {
        return Report{}.Fail(kMisused, OutputText(materials.front().entry->text, charset) +
                                           " is a material, not a unit: kalvor --material " +
                                           Quoted(from) + " shows its densities");
      }
    }
    return Unknown(index, from, fromText, false, charset);
  }
  const std::vector<SearchMatch> fromBest = Best(fromMatches, *fromText);
  if (!to) {
    if (fromBest.size() > 1) return Several(from, fromBest, charset);
    return FoundUnits{fromBest.front().entry, fromBest.front().classText, 0};
  }

  const std::optional<std::string> toText = ProgramText(*to);
  std::vector<SearchMatch> toMatches;
  if (toText) toMatches = Matches(index, *toText, false);
  // Among what FROM offers, TO must match as well as it matches anywhere: a
  // TO that names a unit of another quantity is not taken for a poorer match
  // in FROM's list.
  const MatchRank needed = toMatches.empty() ? MatchRank::kAnywhere : toMatches.front().rank;
  const engine::SearchQuery toQuery(toText.value_or(""));
  struct Pair {
    SearchMatch from;
    std::vector<OfferedMatch> to;  // TO's best matches among what FROM offers
  };
  std::vector<Pair> pairs;
  for (const SearchMatch& candidate : fromBest) {
    if (!toText) break;
    const std::vector<OfferedMatch> toOffered =
        MatchOffered(offered(*candidate.entry), toQuery, candidate.classText);
    if (!toOffered.empty() && toOffered.front().rank <= needed) {
      pairs.push_back({candidate, Best(toOffered, *toText)});
    }
  }
  // Of several FROM units, the one for which TO names a single unit: in
  // "C F", Celsius to Fahrenheit rather than coulomb to one of the faradays.
  if (pairs.size() > 1) {
    std::vector<Pair> settled;
    for (const Pair& pair : pairs) {
      if (pair.to.size() == 1) settled.push_back(pair);
    }
    if (settled.size() == 1) pairs = std::move(settled);
  }

  if (pairs.size() == 1) {
    const Pair& pair = pairs.front();
    if (pair.to.size() > 1) {
      Report report;
      report.Fail(kMisused, Quoted(*to) + " names several units that " +
                                OutputText(pair.from.entry->text, charset) + " converts to:");
      for (std::size_t i = 0; i < pair.to.size() && i < kMostCandidates; ++i) {
        AppendCandidate(report, pair.from.classText, pair.to[i].unit.text, charset);
      }
      return report;
    }
    return FoundUnits{pair.from.entry, pair.from.classText, pair.to.front().item};
  }
  if (pairs.size() > 1) {
    std::vector<SearchMatch> several;
    for (const Pair& pair : pairs) several.push_back(pair.from);
    return Several(from, several, charset);
  }
  if (fromBest.size() > 1) {
    return Several(from, fromBest, charset, " and none converts to " + Quoted(*to));
  }
  const SearchMatch& only = fromBest.front();
  if (toMatches.empty()) return UnknownTo(*to, toText, only, offered(*only.entry), charset);
  return Report{}.Fail(kMisused, "cannot convert " + OutputText(only.entry->text, charset) + " (" +
                                     std::string(only.classText) + ") to " +
                                     OutputText(toMatches.front().entry->text, charset) + " (" +
                                     std::string(toMatches.front().classText) + ")");
}

std::variant<const engine::SearchEntry*, Report> FindMaterial(const engine::SearchIndex& index,
                                                              std::string_view name,
                                                              OutputCharset charset) {
  if (engine::SearchQuery(name).Empty()) {
    return Report{}.Fail(kMisused, "a material's name is empty");
  }
  const std::optional<std::string> text = ProgramText(name);
  std::vector<SearchMatch> matches;
  if (text) matches = Matches(index, *text, true);
  if (matches.empty()) return Unknown(index, name, text, true, charset);
  const std::vector<SearchMatch> best = Best(matches, *text);
  if (best.size() > 1) {
    Report report;
    report.Fail(kMisused, Quoted(name) + " names several materials:");
    AppendCandidates(report, best, charset);
    return report;
  }
  return best.front().entry;
}

}  // namespace kalvor::cli
