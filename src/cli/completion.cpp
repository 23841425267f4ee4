#include "cli/completion.h"

#include <string_view>
#include <unordered_set>
#include <variant>
#include <vector>

#include "catalogue/class_table.h"
#include "catalogue/unit_index.h"
#include "catalogue/unit_pairs.h"
#include "cli/conversions.h"
#include "cli/unit_lookup.h"
#include "core/charset.h"

namespace kalvor::cli {
namespace {

using engine::EntryKind;
using engine::SearchEntry;

constexpr std::string_view kOptions[] = {"--batch",    "--complete", "--help",  "--list",
                                         "--material", "--notation", "--terse", "--version",
                                         "-h",         "-t"};

// Words one a line, each once, in the order first given.
class Words {
 public:
  explicit Words(OutputCharset charset) : charset_(charset) {}
  void Add(std::string_view programText) {
    std::string word = OutputText(programText, charset_);
    if (word.empty() || !seen_.insert(word).second) return;
    out_.append(word);
    out_.push_back('\n');
  }
  // A unit's text and its symbol.
  void AddUnit(std::string_view text) {
    Add(text);
    Add(SymbolOf(text));
  }
  std::string Take() { return std::move(out_); }

 private:
  // The symbol a unit's text gives in its first parentheses: "km/h" of
  // "kilometre per hour (km/h)". A qualifier such as (U.S. survey),
  // (angular) or (Gunter's) is none.
  static std::string_view SymbolOf(std::string_view text) {
    const std::size_t open = text.find('(');
    if (open == std::string_view::npos) return {};
    const std::size_t close = text.find(')', open);
    if (close == std::string_view::npos) return {};
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    if (inside.find_first_of(" .'") != std::string_view::npos) return {};
    const bool word =
        inside.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ") ==
        std::string_view::npos;
    return word && inside.size() > 5 ? std::string_view() : inside;
  }

  OutputCharset charset_;
  std::unordered_set<std::string> seen_;
  std::string out_;
};

bool IsUnit(const SearchEntry& entry) {
  return entry.kind != EntryKind::kMaterial;
}

// The entries FROM may name: the one it names, else the best of its matches.
std::vector<const SearchEntry*> NamedBy(std::string_view from, OutputCharset charset) {
  const engine::SearchIndex& index = catalogue::UnitIndex();
  const auto found = FindUnits(index, from, std::nullopt, catalogue::UnitPairServices(), charset);
  if (const auto* units = std::get_if<FoundUnits>(&found)) return {units->from};
  std::vector<const SearchEntry*> named;
  const std::optional<std::string> text = ui::FromTypedUtf8(from);
  if (!text || from.size() > kLongestUnitName) return named;
  const std::vector<engine::SearchMatch> matches = index.Find(*text);
  for (const engine::SearchMatch& match : matches) {
    if (!IsUnit(*match.entry)) continue;
    if (!named.empty() && match.match.level != matches.front().match.level) break;
    named.push_back(match.entry);
  }
  return named;
}

}  // namespace

Report CompletionWords(std::span<const std::string> operands, OutputCharset charset) {
  Words words(charset);
  const std::string_view kind =
      operands.empty() ? std::string_view() : std::string_view(operands[0]);
  if (kind == "options") {
    for (const std::string_view option : kOptions) words.Add(option);
  } else if (kind == "classes") {
    for (const catalogue::ConversionClass& c : catalogue::ClassTable()) words.Add(c.text);
  } else if (kind == "materials") {
    for (const SearchEntry& entry : catalogue::UnitIndex().Entries()) {
      if (!IsUnit(entry)) words.Add(entry.text);
    }
  } else if (kind == "units" && operands.size() == 1) {
    for (const SearchEntry& entry : catalogue::UnitIndex().Entries()) {
      if (IsUnit(entry)) words.AddUnit(entry.text);
    }
  } else if (kind == "units") {
    for (const SearchEntry* entry : NamedBy(operands[1], charset)) {
      for (const OfferedUnit& unit : catalogue::OfferedBy(*entry)) words.AddUnit(unit.text);
    }
  }
  Report report;
  report.out = words.Take();
  return report;
}

}  // namespace kalvor::cli
