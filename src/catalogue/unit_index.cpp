#include "catalogue/unit_index.h"

#include <algorithm>
#include <string_view>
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

// The aliases and stale symbols of the name tables, each on its entry. An
// entry the tables name wrongly is left out here and fails the unit test of
// the tables.
void AddNames(engine::SearchIndex& index) {
  const auto aliases = UnitAliases();
  for (std::size_t place = 0; place < aliases.size(); ++place) {
    const UnitAlias& alias = aliases[place];
    if (const auto entry = EntryNamed(index, alias.classText, alias.unitText)) {
      index.AddAlias(*entry, alias.name, static_cast<int>(place));
    }
  }
  for (const StaleSymbol& stale : StaleSymbols()) {
    if (const auto entry = EntryNamed(index, stale.classText, stale.unitText)) {
      index.DemoteSymbol(*entry, stale.symbol);
    }
  }
}

engine::SearchIndex BuildIndex() {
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
      for (std::size_t n = 0; n < scales.size(); ++n) {
        index.Add({EntryKind::kTemperatureScale, nullptr, static_cast<int>(n + 1), scales[n].text,
                   scales[n].mark, classes});
      }
    } else if (const auto* material =
                   std::get_if<const engine::MaterialDensityScreenData*>(&conversion.screen)) {
      const auto materials = (*material)->materials;
      const auto classes = index.ClassList({classItem});
      for (std::size_t n = 0; n < materials.size(); ++n) {
        index.Add({EntryKind::kMaterial, nullptr, static_cast<int>(n + 1), materials[n].name,
                   Mark::kNone, classes});
      }
    } else {
      const engine::ScreenDescription* screen =
          std::get<const engine::ScreenDescription*>(conversion.screen);
      if (std::ranges::find(listed, screen) != listed.end()) continue;
      listed.push_back(screen);
      const auto classes = index.ClassList(ClassesOf(screen));
      const auto units = screen->from.units;
      for (std::size_t n = 0; n < units.size(); ++n) {
        index.Add({EntryKind::kUnit, screen, static_cast<int>(n + 1), units[n].text, units[n].mark,
                   classes});
      }
    }
  }
  AddNames(index);
  return index;
}

}  // namespace

std::optional<std::size_t> EntryNamed(const engine::SearchIndex& index, std::string_view classText,
                                      std::string_view unitText) {
  const auto classes = index.ClassTexts();
  const auto item = std::ranges::find(classes, classText);
  if (item == classes.end()) return std::nullopt;
  const auto [first, end] = index.ClassEntries(static_cast<int>(item - classes.begin()) + 1);
  const auto entries = index.Entries();
  for (std::size_t i = first; i < end; ++i) {
    if (entries[i].text == unitText) return i;
  }
  return std::nullopt;
}

const engine::SearchIndex& UnitIndex() {
  // Never destroyed: the program's end need not take it apart entry by
  // entry (a one-shot command line pays for every step).
  static const engine::SearchIndex* const index = new engine::SearchIndex(BuildIndex());
  return *index;
}

}  // namespace kalvor::catalogue
