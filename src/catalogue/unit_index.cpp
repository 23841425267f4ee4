#include "catalogue/unit_index.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "catalogue/class_table.h"
#include "catalogue/unit_names.h"

namespace kalvor::catalogue {
namespace {

using engine::EntryKind;
using engine::Mark;
using engine::SearchEntry;

// The class menu items that open `screen`, in menu order.
std::vector<int> ClassesOf(const engine::ScreenDescription* screen) {
  std::vector<int> items;
  const auto table = ClassTable();
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table[i].screen == engine::ScreenReference(screen))
      items.push_back(static_cast<int>(i + 1));
  }
  return items;
}

// The entry a name table names: at its prepared place (prepared from this
// catalogue when the program was built, and checked by the unit tests), so
// that no list is made to look it up; else looked up.
std::optional<std::size_t> NamedEntry(const engine::SearchIndex& index,
                                      std::span<const std::uint16_t> prepared, std::size_t place,
                                      std::string_view classText, std::string_view unitText) {
  if (place < prepared.size() && prepared[place] < index.Size()) return prepared[place];
  return EntryNamed(index, classText, unitText);
}

// The aliases and stale symbols of the name tables, each on its entry. An
// entry the tables name wrongly is left out here and fails the unit test of
// the tables.
void AddNames(engine::SearchIndex& index, const NamedEntries& prepared) {
  const auto aliases = UnitAliases();
  // Added in order of entry (the index keeps them so), each entry's in the
  // table's order.
  std::vector<std::pair<std::size_t, std::size_t>> named;
  named.reserve(aliases.size());
  for (std::size_t place = 0; place < aliases.size(); ++place) {
    const UnitAlias& alias = aliases[place];
    if (const auto entry =
            NamedEntry(index, prepared.aliases, place, alias.classText, alias.unitText)) {
      named.emplace_back(*entry, place);
    }
  }
  std::sort(named.begin(), named.end());
  for (const auto& [entry, place] : named) {
    index.AddAlias(entry, aliases[place].name, static_cast<int>(place));
  }
  const auto stale = StaleSymbols();
  for (std::size_t place = 0; place < stale.size(); ++place) {
    if (const auto entry = NamedEntry(index, prepared.stale, place, stale[place].classText,
                                      stale[place].unitText)) {
      index.DemoteSymbol(*entry, stale[place].symbol);
    }
  }
}

}  // namespace

engine::SearchIndex BuildUnitIndex(const NamedEntries& prepared) {
  const auto table = ClassTable();
  std::vector<std::string_view> classTexts;
  for (const ConversionClass& conversion : table) classTexts.push_back(conversion.text);
  engine::SearchIndex index(std::move(classTexts), WordSpellings());

  std::vector<const engine::ScreenDescription*> listed;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const int classItem = static_cast<int>(i + 1);
    const ConversionClass& conversion = table[i];
    if (const auto* temperature =
            std::get_if<const engine::TemperatureScreenData*>(&conversion.screen)) {
      const auto scales = (*temperature)->scales;
      const auto classes = index.ClassList({classItem});
      index.AddList(scales.size(), classes, [scales](std::size_t n) {
        return SearchEntry{nullptr,
                           scales[n].text,
                           {},
                           static_cast<int>(n + 1),
                           EntryKind::kTemperatureScale,
                           scales[n].mark};
      });
    } else if (const auto* material =
                   std::get_if<const engine::MaterialDensityScreenData*>(&conversion.screen)) {
      const auto materials = (*material)->materials;
      const auto classes = index.ClassList({classItem});
      index.AddList(materials.size(), classes, [materials](std::size_t n) {
        return SearchEntry{
            nullptr,    materials[n].name, {}, static_cast<int>(n + 1), EntryKind::kMaterial,
            Mark::kNone};
      });
    } else {
      const engine::ScreenDescription* screen =
          std::get<const engine::ScreenDescription*>(conversion.screen);
      if (std::ranges::find(listed, screen) != listed.end()) continue;
      listed.push_back(screen);
      const auto classes = index.ClassList(ClassesOf(screen));
      // Each function small enough to hold its captures itself: no
      // allocation per list.
      index.AddList(screen->from.units.size(), classes, [screen](std::size_t n) {
        const engine::Unit& unit = screen->from.units[n];
        return SearchEntry{screen,           unit.text, {}, static_cast<int>(n + 1),
                           EntryKind::kUnit, unit.mark};
      });
    }
  }
  AddNames(index, prepared);
  return index;
}

std::optional<std::size_t> EntryNamed(const engine::SearchIndex& index, std::string_view classText,
                                      std::string_view unitText) {
  const auto classes = index.ClassTexts();
  const auto item = std::ranges::find(classes, classText);
  if (item == classes.end()) return std::nullopt;
  const auto [first, end] = index.ClassEntries(static_cast<int>(item - classes.begin()) + 1);
  for (std::size_t i = first; i < end; ++i) {
    if (index.Entry(i).text == unitText) return i;
  }
  return std::nullopt;
}

const engine::SearchIndex& UnitIndex() {
  // Never destroyed: the program's end need not take it apart entry by
  // entry (a one-shot command line pays for every step).
  static const engine::SearchIndex* const index = [] {
    auto* built = new engine::SearchIndex(BuildUnitIndex(PreparedNamedEntries()));
    built->UseExactNames(PreparedExactNames());
    return built;
  }();
  return *index;
}

}  // namespace kalvor::catalogue
