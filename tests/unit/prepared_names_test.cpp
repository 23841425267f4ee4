// The names prepared when the program is built: they are this catalogue's,
// and lookups through them give what the search over every unit gives.
#include "catalogue/prepared_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/unit_index.h"
#include "catalogue/unit_pairs.h"
#include "core/charset.h"
#include "core/name_resolver.h"

namespace kalvor::catalogue {
namespace {

using engine::Resolution;
using engine::SearchEntry;
using engine::SearchIndex;
using engine::SearchMatch;

bool SameForms(std::span<const engine::HashedForm> a, std::span<const engine::HashedForm> b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const engine::HashedForm& x, const engine::HashedForm& y) {
                      return x.hash == y.hash && x.owner == y.owner;
                    });
}

template <typename T>
bool Same(std::span<const T> a, const std::vector<T>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// A stale table, or one written wrongly (a text's bytes), would send a
// lookup to other units than the search finds.
TEST(PreparedNamesTest, AreThoseOfThisCatalogue) {
  const std::optional<PreparedNames> made = PrepareNames(BuildUnitIndex());
  ASSERT_TRUE(made);
  const engine::ExactNames prepared = PreparedExactNames();
  EXPECT_TRUE(SameForms(prepared.entries, made->entries));
  EXPECT_TRUE(SameForms(prepared.offered, made->offered));
  EXPECT_TRUE(Same(prepared.offeredTexts, made->offeredTexts));
  const NamedEntries named = PreparedNamedEntries();
  EXPECT_TRUE(Same(named.aliases, made->aliasEntries));
  EXPECT_TRUE(Same(named.stale, made->staleEntries));
  EXPECT_FALSE(prepared.Empty());
}

std::string Described(const SearchMatch& match) {
  return std::string(match.classText) + ": " + ui::ToUtf8(match.entry->text);
}

// What a resolution gives, by units, not by where they stand in an index.
std::string Described(const Resolution& found) {
  std::string text = "outcome " + std::to_string(static_cast<int>(found.outcome));
  for (const SearchMatch& match : found.from) text += "\n  from " + Described(match);
  text += "\n  to item " + std::to_string(found.toItem);
  for (const int item : found.toItems) text += "\n  to items " + std::to_string(item);
  if (found.to) text += "\n  to " + Described(*found.to);
  if (found.noneConverts) text += "\n  none converts";
  return text;
}

// The index with its prepared names, as UnitIndex makes it, or the one
// that searches every unit.
SearchIndex Fresh(bool prepared) {
  SearchIndex index = BuildUnitIndex(prepared ? PreparedNamedEntries() : NamedEntries{});
  if (prepared) index.UseExactNames(PreparedExactNames());
  return index;
}

// Every name form the index knows (each unit's text, names, symbols and
// aliases, as typed and folded, and its text after its class's), as FROM alone and with a TO that
// its unit converts to; and every form of every unit offered, as TO. The index with prepared names
// and the one that searches every unit must give the same units, or the same candidates. A search
// skips its quick test for a unit whose key an earlier one made, so two indexes that made different
// keys may part on a name the quick test turns away: where they part, the two are compared afresh,
// as a one-shot command line meets them.
TEST(PreparedNamesTest, OneShotLookupsAgreeWithTheFullSearch) {
  const SearchIndex prepared = Fresh(true);
  const SearchIndex full = Fresh(false);
  const engine::PairServices services = UnitPairServices();
  const auto agree = [&](const auto& resolve, const std::string& typed) {
    const std::string quick = Described(resolve(prepared));
    if (quick == Described(resolve(full))) return;
    EXPECT_EQ(Described(resolve(Fresh(true))), Described(resolve(Fresh(false)))) << typed;
  };
  const auto entries = full.Entries();
  std::set<std::pair<std::string, std::string>> pairs;
  std::set<std::string> materials;
  std::set<std::string_view> offeredSeen;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const SearchEntry& entry = entries[i];
    // The class's words typed too tell units of one name apart.
    const std::string classText(
        full.ClassTexts()[static_cast<std::size_t>(entry.classes.front() - 1)]);
    std::vector<std::string> forms = full.ExactForms(i);
    forms.emplace_back(entry.text);
    forms.push_back(classText + " " + std::string(entry.text));
    if (entry.kind == engine::EntryKind::kMaterial) {
      materials.insert(forms.begin(), forms.end());
      continue;
    }
    const std::vector<engine::OfferedName> offered = OfferedBy(entry);
    if (offered.empty()) continue;
    for (const std::string& form : forms) pairs.insert({form, std::string(offered.front().text)});
    for (const engine::OfferedName& to : offered) {
      if (!offeredSeen.insert(to.text).second) continue;
      std::vector<std::string> toForms = full.OfferedKey(entry, to.text).ExactForms();
      toForms.emplace_back(to.text);
      toForms.push_back(classText + " " + std::string(to.text));
      for (const std::string& form : toForms) pairs.insert({std::string(entry.text), form});
    }
  }
  std::set<std::string> alone;
  for (const auto& [from, to] : pairs) {
    agree([&](const SearchIndex& index) { return ResolvePair(index, from, to, services); },
          "'" + ui::ToUtf8(from) + "' to '" + ui::ToUtf8(to) + "'");
    if (alone.insert(from).second) {
      agree([&](const SearchIndex& index) { return ResolveUnit(index, from); }, ui::ToUtf8(from));
    }
  }
  for (const std::string& name : materials) {
    agree([&](const SearchIndex& index) { return ResolveMaterial(index, name); }, ui::ToUtf8(name));
  }
}

}  // namespace
}  // namespace kalvor::catalogue
