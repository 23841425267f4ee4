#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "catalogue/class_table.h"
#include "catalogue/unit_index.h"
#include "core/charset.h"
#include "core/search_index.h"

namespace kalvor::engine {
namespace {

using namespace kalvor::literals;

const SearchIndex& Index() {
  return catalogue::UnitIndex();
}

std::string Shown(const SearchMatch& match) {
  return ui::ToUtf8(match.entry->text) + " | " + std::string(match.classText);
}

std::string Listing(const std::vector<SearchMatch>& matches, std::size_t count = 6) {
  std::string text;
  for (std::size_t i = 0; i < std::min(count, matches.size()); ++i) {
    text += "\n  " + Shown(matches[i]);
  }
  return text;
}

struct FirstMatch {
  std::string_view typed;  // program text
  std::string_view text;   // UTF-8, as the list shows it without marks
  std::string_view classText;
  EntryKind kind;
};

TEST(UnitSearchTest, FirstMatchOfATypedName) {
  constexpr auto kUnit = EntryKind::kUnit;
  const FirstMatch cases[] = {
      {"jute", "yarns (spindles of jute)", "LENGTH", kUnit},
      {"ft/s2", "feet per second squared (ft/s²)", "ACCELERATION", kUnit},
      {"ft/s^2", "feet per second squared (ft/s²)", "ACCELERATION", kUnit},
      {"FT/S2", "feet per second squared (ft/s²)", "ACCELERATION", kUnit},
      // A screen shared by several classes: the first class, unless a typed
      // word names another.
      {"psi", "pounds per square inch (psi) (lb/in²)", "FORCE PER UNIT AREA", kUnit},
      {"stress psi", "pounds per square inch (psi) (lb/in²)", "STRESS", kUnit},
      {"psi pressure", "pounds per square inch (psi) (lb/in²)", "PRESSURE", kUnit},
      {"statampere", "statampere", "ELECTRICITY / MAGNETISM", kUnit},
      {"gold", "Gold", "MATERIAL DENSITY", EntryKind::kMaterial},
      // The scale's whole name comes before the heat units that begin with it.
      {"kelvin", "kelvin (°K)", "TEMPERATURE", EntryKind::kTemperatureScale},
      {"um", "micrometre (µm)", "LENGTH", kUnit},
      {"µm"_pc, "micrometre (µm)", "LENGTH", kUnit},
      {"microm", "micrometre (µm)", "LENGTH", kUnit},
      {"ohm", "ohm (Ω)", "ELECTRICITY / MAGNETISM", kUnit},
      {"ohm*m", "ohm metre (Ω∙m)", "ELECTRICITY / MAGNETISM", kUnit},
      {"lm/cm2", "lumen per square centimetre (lm/cm²)", "LIGHT", kUnit},
      {"km/hr.s", "kilometres per hour-second (km/hr∙s)", "ACCELERATION", kUnit},
      {"degF", "Fahrenheit (°F)", "TEMPERATURE", EntryKind::kTemperatureScale},
      {"  free   FALL ", "free fall, standard (g)", "ACCELERATION", kUnit},
      // Words found in the unit's text and its class's text together.
      {"length yard", "yard (yd)", "LENGTH", kUnit},
  };
  for (const FirstMatch& c : cases) {
    SCOPED_TRACE(ui::ToUtf8(c.typed));
    const auto matches = Index().Find(c.typed);
    ASSERT_FALSE(matches.empty());
    EXPECT_EQ(ui::ToUtf8(matches[0].entry->text), c.text) << Listing(matches);
    EXPECT_EQ(matches[0].classText, c.classText) << Listing(matches);
    EXPECT_EQ(matches[0].entry->kind, c.kind);
  }
}

// Units a typed name must offer among its best matches, where one name
// stands for units of several quantities.
TEST(UnitSearchTest, BestMatchesOfAnAmbiguousName) {
  struct Offered {
    std::string_view typed;
    std::vector<std::string> best;  // "text | class", all of the best rank
  };
  const Offered cases[] = {
      // The gallon meant first, then the others in class and list order.
      {"gallon",
       {"gallon (gal) (U.S. liquid) | CAPACITY", "gallon (gal) | ACCELERATION",
        "gallon  (gal) (Canadian liquid) | CAPACITY", "gallon (gal) (U.K. liquid) | CAPACITY",
        "gallon (gal) (U.S. dry) | CAPACITY"}},
      {"g", {"free fall, standard (g) | ACCELERATION", "gram (g) | MASS"}},
      // Capitals as typed: carat (c) is no rival.
      {"C",
       {"coulomb (C) | ELECTRICITY / MAGNETISM",
        "coulomb (International) (C) | ELECTRICITY / MAGNETISM", "Celsius (°C) | TEMPERATURE"}},
  };
  for (const Offered& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto matches = Index().Find(c.typed);
    ASSERT_FALSE(matches.empty());
    std::vector<std::string> best;
    for (const SearchMatch& match : matches) {
      if (match.match.level == matches[0].match.level) best.push_back(Shown(match));
    }
    EXPECT_EQ(matches[0].match.level, NameLevel::kExact);
    EXPECT_EQ(best, c.best) << Listing(matches, 10);
  }
}

TEST(UnitSearchTest, RanksComeInOrderAndEveryWordIsFound) {
  for (const std::string_view typed : {"kelvin", "foot", "m2", "per second", "mass"}) {
    SCOPED_TRACE(typed);
    const auto matches = Index().Find(typed);
    ASSERT_FALSE(matches.empty());
    for (std::size_t i = 1; i < matches.size(); ++i) {
      const SearchMatch& before = matches[i - 1];
      const SearchMatch& after = matches[i];
      ASSERT_LE(before.match.level, after.match.level) << Listing(matches, i + 1);
      // Past the first, within a level: texts that begin with what was
      // typed, then class menu order.
      if (i > 1 && before.match.level == after.match.level &&
          before.match.beginning == after.match.beginning) {
        ASSERT_LE(before.classItem, after.classItem);
      }
    }
  }
  // "kelvin": the whole name, then a word of the text, those beginning with
  // it first.
  const auto kelvin = Index().Find("kelvin");
  std::set<NameLevel> levels;
  for (const SearchMatch& match : kelvin) levels.insert(match.match.level);
  EXPECT_EQ(levels, (std::set{NameLevel::kExact, NameLevel::kWords}));
  ASSERT_GT(kelvin.size(), 2u);
  EXPECT_EQ(Shown(kelvin[1]), "kelvin metre per watt (K∙m/W) | HEAT");
}

TEST(UnitSearchTest, NoMatchAndTheEmptyQuery) {
  EXPECT_TRUE(Index().Find("zzqx").empty());
  EXPECT_TRUE(Index().Find("gold kelvin").empty());  // each word alone matches

  // Every entry once, in class menu order, each list in its own order.
  const auto all = Index().Find("");
  const auto entries = Index().Entries();
  ASSERT_EQ(all.size(), entries.size());
  for (std::size_t i = 0; i < all.size(); ++i) {
    ASSERT_EQ(all[i].entry, &entries[i]);
    ASSERT_EQ(all[i].classItem, entries[i].classes.front());
  }
  EXPECT_EQ(Shown(all.front()), "centimetre per second squared (cm/s²) | ACCELERATION");
  EXPECT_EQ(Shown(all.back()), "stokes (St) | VISCOSITY");
}

// Every from-list item of every screen once, with every class that opens its
// screen; the temperature scales and the materials.
TEST(UnitSearchTest, IndexHoldsEveryListItemOnce) {
  const auto table = catalogue::ClassTable();
  std::set<std::pair<const ScreenDescription*, int>> units;
  int scales = 0;
  int materials = 0;
  for (const SearchEntry& entry : Index().Entries()) {
    ASSERT_FALSE(entry.classes.empty());
    switch (entry.kind) {
      case EntryKind::kUnit: {
        ASSERT_TRUE(units.insert({entry.screen, entry.item}).second) << ui::ToUtf8(entry.text);
        const Unit& unit = entry.screen->from.units[static_cast<std::size_t>(entry.item - 1)];
        EXPECT_EQ(entry.text, unit.text);
        EXPECT_EQ(entry.mark, unit.mark);
        for (const int classItem : entry.classes) {
          EXPECT_EQ(table[static_cast<std::size_t>(classItem - 1)].screen,
                    engine::ScreenReference(entry.screen));
        }
        break;
      }
      case EntryKind::kTemperatureScale:
        ++scales;
        break;
      case EntryKind::kMaterial:
        ++materials;
        break;
    }
  }
  std::set<const ScreenDescription*> screens;
  std::size_t fromItems = 0;
  for (const catalogue::ConversionClass& conversion : table) {
    const auto* const* screen = std::get_if<const ScreenDescription*>(&conversion.screen);
    if (screen != nullptr && screens.insert(*screen).second) {
      fromItems += (*screen)->from.units.size();
    }
  }
  EXPECT_EQ(units.size(), fromItems);
  EXPECT_EQ(scales, 4);
  EXPECT_EQ(materials, 531);
  // Shared screens list their units under each class that opens them.
  const auto psi = Index().Find("psi");
  ASSERT_FALSE(psi.empty());
  const auto classes = psi[0].entry->classes;
  EXPECT_EQ(std::vector<int>(classes.begin(), classes.end()), (std::vector{13, 27, 29}));
}

TEST(UnitSearchTest, ListTextKeepsTheMarks) {
  const auto matches = Index().Find("micrometre");
  ASSERT_FALSE(matches.empty());
  EXPECT_EQ(ListText(*matches[0].entry), "\x02micrometre (µm)\x02"_pc);
}

TEST(UnitSearchTest, ClosestEntriesOfAnUnknownName) {
  struct Near {
    std::string_view typed;
    std::string_view first;  // "text | class"
  };
  const Near cases[] = {
      {"statamper", "statampere | ELECTRICITY / MAGNETISM"},
      {"kelvni", "kelvin (°K) | TEMPERATURE"},
      {"ft/s3", "feet per second squared (ft/s²) | ACCELERATION"},
  };
  for (const Near& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto near = Index().Closest(c.typed, 5);
    ASSERT_EQ(near.size(), 5u);
    EXPECT_EQ(Shown(near[0]), c.first) << Listing(near);
  }
}

}  // namespace
}  // namespace kalvor::engine
