#include "cli/unit_lookup.h"

#include <algorithm>
#include <string>

#include "cli/typed_text.h"
#include "core/charset.h"
#include "core/search_text.h"

namespace kalvor::cli {
namespace {

using engine::EntryKind;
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
  return ui::FromTypedUtf8(typed);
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
  distances.reserve(offered.size());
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
                                           const engine::PairServices& services,
                                           OutputCharset charset) {
  using Outcome = engine::Resolution::Outcome;
  const std::optional<std::string> fromText = ProgramText(from);
  const std::optional<std::string> toText = to ? ProgramText(*to) : std::nullopt;
  if (!fromText) return Unknown(index, from, fromText, false, charset);
  engine::Resolution found;
  if (!to) {
    found = engine::ResolveUnit(index, *fromText);
  } else if (!toText) {
    // A TO with a character no unit has: FROM alone decides what to say.
    found = engine::ResolveUnit(index, *fromText);
    if (found.outcome == Outcome::kFound) found.outcome = Outcome::kUnknownTo;
    if (found.outcome == Outcome::kSeveral) found.noneConverts = true;
  } else {
    found = engine::ResolvePair(index, *fromText, *toText, services);
  }
  switch (found.outcome) {
    case Outcome::kFound: {
      const SearchMatch& unit = found.from.front();
      return FoundUnits{unit.entry, found.toItem};
    }
    case Outcome::kEmpty:
      return Report{}.Fail(kMisused, "a unit's name is empty");
    case Outcome::kUnknown:
      return Unknown(index, from, fromText, false, charset);
    case Outcome::kMaterial:
      return Report{}.Fail(kMisused, OutputText(found.from.front().entry->text, charset) +
                                         " is a material, not a unit: kalvor --material " +
                                         Quoted(from) + " shows its densities");
    case Outcome::kSeveral: {
      std::string besides;
      if (found.noneConverts) besides.append(" and none converts to ").append(Quoted(*to));
      return Several(from, found.from, charset, besides);
    }
    case Outcome::kSeveralTo: {
      const SearchMatch& unit = found.from.front();
      const std::vector<OfferedUnit> offered = services.offered(*unit.entry);
      Report report;
      report.Fail(kMisused, Quoted(*to) + " names several units that " +
                                OutputText(unit.entry->text, charset) + " converts to:");
      for (std::size_t i = 0; i < found.toItems.size() && i < kMostCandidates; ++i) {
        AppendCandidate(report, unit.classText,
                        offered[static_cast<std::size_t>(found.toItems[i] - 1)].text, charset);
      }
      return report;
    }
    case Outcome::kUnknownTo: {
      const SearchMatch& unit = found.from.front();
      return UnknownTo(*to, toText, unit, services.offered(*unit.entry), charset);
    }
    case Outcome::kCannotConvert:
      break;
  }
  const SearchMatch& only = found.from.front();
  return Report{}.Fail(kMisused, "cannot convert " + OutputText(only.entry->text, charset) + " (" +
                                     std::string(only.classText) + ") to " +
                                     OutputText(found.to->entry->text, charset) + " (" +
                                     std::string(found.to->classText) + ")");
}

std::variant<const engine::SearchEntry*, Report> FindMaterial(const engine::SearchIndex& index,
                                                              std::string_view name,
                                                              OutputCharset charset) {
  using Outcome = engine::Resolution::Outcome;
  const std::optional<std::string> text = ProgramText(name);
  const engine::Resolution found =
      text ? engine::ResolveMaterial(index, *text) : engine::Resolution{};
  switch (found.outcome) {
    case Outcome::kFound:
      return found.from.front().entry;
    case Outcome::kEmpty:
      return Report{}.Fail(kMisused, "a material's name is empty");
    case Outcome::kSeveral: {
      Report report;
      report.Fail(kMisused, Quoted(name) + " names several materials:");
      AppendCandidates(report, found.from, charset);
      return report;
    }
    default:
      return Unknown(index, name, text, true, charset);
  }
}

}  // namespace kalvor::cli
