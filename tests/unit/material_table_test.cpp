/*
 * Checks the built-in material list: its size, its names, its density figures and the order of its
 * items. Items are addressed by 1-based number through `Item`, and names are matched after
 * `Readable` converts them from the program's own character set to UTF-8. Tests that work by name
 * go through `ItemNamed` and `DensityOf`, so a misspelt or missing name shows up as its own
 * failure. One item, `kBeansJacks`, holds a zero figure, and every density test either expects
 * that zero or skips it.
 */
#include "catalogue/material_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "core/charset.h"

namespace kalvor::catalogue {
namespace {

using namespace kalvor::literals;

// Must equal the table's length; `HoldsAllMaterials` checks it, and every loop below runs to the
// table's own size rather than to this constant.
constexpr std::size_t kMaterialCount = 531;
// `DensitiesLieInTheirRange` expects exactly 0.0 here. The tests that skip `d == 0.0L` rely on
// this being the only zero figure.
constexpr std::size_t kBeansJacks = 57;  // the one material kept without a figure
// Helium's figure at item 243, matching the known-entries table, so the range check is inclusive
// at the lightest item.
constexpr long double kLightest = 0.0001769L;
// Iridium's figure at item 259; the upper bound is inclusive as well.
constexpr long double kHeaviest = 22.421L;

// Item n (1-based) of the list.
const Material& Item(std::size_t n) {
  // `n` must lie in 1..size; subtracting one maps item 1 to index 0.
  return MaterialTable()[n - 1];
}

std::string Readable(const Material& material) {
  // Names are stored in the program's character set, so comparisons with UTF-8 literals and
  // failure messages go through this conversion.
  return ui::ToUtf8(material.name);
}

// The item number of the material named `utf8`, or 0.
std::size_t ItemNamed(std::string_view utf8) {
  // A linear scan that returns the first match. `NamesAreUnique` makes sure at most one item can
  // match.
  const auto table = MaterialTable();
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (Readable(table[i]) == utf8) return i + 1;
  }
  return 0;
}

long double DensityOf(std::string_view utf8) {
  const std::size_t n = ItemNamed(utf8);
  // EXPECT rather than ASSERT, so the calling test keeps going. The -1 it returns makes range and
  // order checks fail, but two missing names would compare equal in
  // `NamesForTheSameMaterialAgree`; this failure is what reports them.
  EXPECT_NE(n, 0u) << "no material named \"" << utf8 << "\"";
  return n == 0 ? -1.0L : Item(n).density;
}

TEST(MaterialTable, HoldsAllMaterials) {
  EXPECT_EQ(MaterialTable().size(), kMaterialCount);
}

TEST(MaterialTable, NamesAreUnique) {
  std::set<std::string_view> seen;
  for (const Material& material : MaterialTable()) {
    // The views point into the table and compare raw stored bytes. `insert(...).second` is false
    // on a repeat, and that repeat is the name reported.
    EXPECT_TRUE(seen.insert(material.name).second) << Readable(material);
  }
}

TEST(MaterialTable, NamesFitTheListColumn) {
  for (std::size_t n = 1; n <= MaterialTable().size(); ++n) {
    const std::string_view name = Item(n).name;
    EXPECT_FALSE(name.empty()) << "item " << n;
    // The limit is in bytes. Because the degree sign is one stored byte (see
    // `DegreeSignIsTheProgramsOwnByte`), bytes equal screen cells.
    EXPECT_LE(name.size(), 30u) << "item " << n << ": " << Readable(Item(n));
    EXPECT_NE(name.front(), ' ') << "item " << n;
    EXPECT_NE(name.back(), ' ') << "item " << n;
    for (const char c : name) {
      // No control bytes: 0x01..0x03 would be taken as attribute marks.
      EXPECT_GE(static_cast<unsigned char>(c), 0x20) << "item " << n << ": " << Readable(Item(n));
    }
  }
}

TEST(MaterialTable, DensitiesLieInTheirRange) {
  for (std::size_t n = 1; n <= MaterialTable().size(); ++n) {
    const long double d = Item(n).density;
    // The one item allowed a zero figure must hold exactly zero, not merely a small value.
    if (n == kBeansJacks) {
      EXPECT_EQ(d, 0.0L);
      continue;
    }
    EXPECT_GE(d, kLightest) << "item " << n << ": " << Readable(Item(n));
    EXPECT_LE(d, kHeaviest) << "item " << n << ": " << Readable(Item(n));
  }
}

TEST(MaterialTable, HeliumIsTheLightestAndIridiumTheHeaviest) {
  std::size_t lightest = 0;
  std::size_t heaviest = 0;
  for (std::size_t n = 1; n <= MaterialTable().size(); ++n) {
    const long double d = Item(n).density;
    // Zero is skipped so the blank entry cannot win lightest. An index of 0 means "none yet". The
    // strict comparisons keep the earliest item when two figures tie.
    if (d == 0.0L) continue;
    if (lightest == 0 || d < Item(lightest).density) lightest = n;
    if (heaviest == 0 || d > Item(heaviest).density) heaviest = n;
  }
  // Items 243 and 259 are Helium and Iridium in the known-entries table below.
  EXPECT_EQ(lightest, 243u);
  EXPECT_EQ(heaviest, 259u);
}

// Figures carry at most six significant digits.
TEST(MaterialTable, DensitiesHaveAtMostSixSignificantDigits) {
  for (std::size_t n = 1; n <= MaterialTable().size(); ++n) {
    const long double d = Item(n).density;
    if (d == 0.0L) continue;
    // Example: 2.713 gives log10 ≈ 0.433, so the exponent is 0 and scaled = 2.713 / 1e-5 = 271300,
    // a whole number. Helium's 0.0001769 gives exponent -4 and scaled = 176900. A seven-digit
    // figure such as 1.234567 would give 123456.7 and fail.
    const long double exponent = std::floor(std::log10(d));
    const long double scaled = d / std::pow(10.0L, exponent - 5);  // six digits before the point
    // The comparison is done in double with a 1e-6 tolerance, which absorbs the error left by
    // `pow` and the division.
    EXPECT_NEAR(static_cast<double>(scaled), std::round(static_cast<double>(scaled)), 1e-6)
        << "item " << n << ": " << Readable(Item(n));
  }
}

// A gas written in g/L, or a solid in kg/m³, would fall on the wrong side.
TEST(MaterialTable, OnlyGasesAreLighterThanOneHundredthGramPerCubicCentimetre) {
  for (std::size_t n = 1; n <= MaterialTable().size(); ++n) {
    // The zero figure would fail the lower bound of the non-gas branch.
    if (n == kBeansJacks) continue;
    const std::string name = Readable(Item(n));
    // Gas is decided only by the literal "(gas, STP)" in the converted name.
    const bool gas = name.find("(gas, STP)") != std::string::npos;
    if (gas) {
      EXPECT_LT(Item(n).density, 0.01L) << "item " << n << ": " << name;
    } else {
      // A non-gas figure between 0.01 and 0.05 fails here. A gas figure written in g/L, such as
      // air at 1.29, fails the branch above.
      EXPECT_GT(Item(n).density, 0.05L) << "item " << n << ": " << name;
    }
  }
}

// One expected item: its 1-based number, its UTF-8 name and its exact figure.
struct GivenEntry {
  std::size_t item;
  const char* name;
  long double density;
};

TEST(MaterialTable, KnownEntriesSitAtTheirItemsWithTheirFigures) {
  const GivenEntry kGiven[] = {
      {1, "Acetylene (gas, STP)", 0.0011708L},
      {13, "Air (gas, STP)", 0.0012928L},
      {18, "Aluminum (pure)", 2.713L},
      {43, "Balsa wood", 0.176L},
      {57, "Beans (Jack's)", 0.0L},
      {146, "Copper", 8.93L},
      {221, "Gold", 19.293L},
      {243, "Helium (gas, STP)", 0.0001769L},
      {259, "Iridium", 22.421L},
      {265, "Iron (wrought)", 7.75L},
      {275, "Lead", 11.626L},
      {310, "Mercury", 13.424L},
      {363, "Platinum", 21.424L},
      {510, "Water (4°C, max density)", 1.0L},
  };
  for (const GivenEntry& given : kGiven) {
    EXPECT_EQ(Readable(Item(given.item)), given.name) << "item " << given.item;
    // Exact equality: the table must hold the very long double literal given here, not a near
    // value.
    EXPECT_EQ(Item(given.item).density, given.density) << "item " << given.item;
  }
}

struct NamedItem {
  std::size_t item;
  const char* name;
};

// The stored spellings and order are kept as they are, odd ones included.
TEST(MaterialTable, StoredSpellingsAndOrderAreKept) {
  // Each name is compared verbatim after UTF-8 conversion, so any respelling or reordering of
  // these items fails.
  const NamedItem kItems[] = {
      {2, "Acid, acetic (glacial)"},
      {11, "Acid phosphate (ground)"},
      {36, "Asphalt (crushed)"},
      {37, "Antimony"},
      {48, "Barronia"},
      {49, "Barytes (crushed)"},
      {50, "Batytes (ground, fine)"},
      {67, "Birmabrite"},
      {106, "Cement (areated)"},
      {118, "Chloroform"},
      {119, "Charcoal (solid)"},
      {144, "Constantin"},
      {155, "Cotton (lint+seed)"},
      {177, "Emory"},
      {196, "Flour(loose)"},
      {197, "Flour (pressed)"},
      {219, "Glycerol (100%,20°C)"},
      {257, "Iconel"},
      {270, "Isopropyl alcohol (100%,20°C)"},
      {300, "Mahogony wood (Honduras)"},
      {301, "Mahogony wood (Spanish)"},
      {318, "Marl"},
      {332, "n-propyl alcohol (100%,15°C)"},
      {364, "Platinum (cast,hammered)"},
      {391, "Rubber (caoutchoue)"},
      {402, "Sand-Gravel (dry)"},
      {423, "Silocon fluoride (gas, STP)"},
      {463, "Steel (cold,drawn)"},
      {475, "Stone (winstone)"},
      {511, "Water (100°C)"},
      {531, "Zirconium"},
  };
  for (const NamedItem& expected : kItems) {
    EXPECT_EQ(Readable(Item(expected.item)), expected.name) << "item " << expected.item;
  }
}

TEST(MaterialTable, DegreeSignIsTheProgramsOwnByte) {
  // The literal is split in two so the hex escape ends before the 'C', which is itself a hex digit
  // and would otherwise join the escape.
  EXPECT_EQ(Item(510).name, std::string_view("Water (4\xF8"
                                             "C, max density)"));
  // The same stored bytes, written through the `_pc` literal, must compare equal to the raw escape
  // above.
  EXPECT_EQ(Item(510).name, "Water (4°C, max density)"_pc);
  // "Isopropyl alcohol (100%,20°C)" has 29 characters. It would take 30 bytes if the degree sign
  // were stored as UTF-8.
  EXPECT_EQ(Item(270).name.size(), 29u);  // "°" is one byte, one screen cell
}

// Two names for one material carry one figure.
TEST(MaterialTable, NamesForTheSameMaterialAgree) {
  // Each pair names one material twice; both names must exist, and their figures must be exactly
  // equal.
  const std::pair<const char*, const char*> kSame[] = {
      {"Ethanol (100%)", "Ethyl alcohol (100%)"},
      {"Methanol (100%)", "Methyl alcohol (100%)"},
      {"Bronze (phosphor)", "Phosphor bronze"},
      {"Beans (coffee)", "Coffee beans"},
      {"Beans (soya)", "Soybean (whole)"},
      {"Barley", "Barley cereal (bulk)"},
      {"Corn (shelled)", "Corn cereal (bulk)"},
      {"Oats", "Oat cereal (bulk)"},
      {"Rye", "Rye cereal (bulk)"},
      {"Wheat", "Wheat cereal (bulk)"},
      {"Ice (solid)", "Water (ice)"},
      {"Caoutchouc", "Rubber (caoutchoue)"},
      {"Ebonite", "Rubber (hard)"},
      {"Fluorite", "Fluorspar (solid)"},
      {"Granite", "Stone (granite)"},
      {"Basalt", "Stone (basalt)"},
      {"Limestone (solid)", "Stone (limestone)"},
      {"Gasoline", "Petrol"},
      {"Earth (loam)", "Loam"},
      {"Earth (mud)", "Mud"},
      {"Foundry sand (loose)", "Sand (foundry)"},
      {"Flour(loose)", "Flour (wheat)"},
      {"Monel metal (70/30)", "Monel metal (rolled)"},
      {"Tallow (beef)", "Tallow (mutton)"},
  };
  for (const auto& [first, second] : kSame) {
    EXPECT_EQ(DensityOf(first), DensityOf(second)) << first << " / " << second;
  }
}

// Figures where the name alone leaves the state open, held to the published
// range of the state the table chose: the common kind, as it is handled.
TEST(MaterialTable, FiguresOfAChosenStateLieInItsPublishedRange) {
  // `state` is shown only in failure messages, to say which physical form the bounds describe.
  struct Range {
    const char* name;
    long double low;
    long double high;
    const char* state;
  };
  // Both bounds are inclusive (`EXPECT_GE` / `EXPECT_LE` below).
  const Range kRanges[] = {
      {"Slag (crushed)", 1.1L, 1.4L, "air-cooled blast-furnace slag, loose"},
      {"Cotton (lint)", 0.4L, 0.5L, "ginned lint in its bale"},
      {"Cotton (lint+seed)", 0.08L, 0.12L, "seed cotton, loose as picked"},
      {"Cotton (flax)", 1.45L, 1.55L, "the fibre itself"},
      {"Wool", 1.28L, 1.34L, "the fibre itself"},
  };
  for (const Range& range : kRanges) {
    const long double density = DensityOf(range.name);
    EXPECT_GE(density, range.low) << range.name << ": " << range.state;
    EXPECT_LE(density, range.high) << range.name << ": " << range.state;
  }
}

// A compact piece outweighs the same material broken or ground; wet outweighs
// dry; a stronger solution outweighs a weaker one. A swapped pair of figures
// shows here.
TEST(MaterialTable, RelatedFiguresAreInOrder) {
  // Each pair is ordered (denser, lighter). The check is strict, so equal figures fail as a
  // swapped pair would.
  const std::pair<const char*, const char*> kDenserLighter[] = {
      {"Asbestos (solid)", "Asbestos (ground)"},
      {"Chalk (solid)", "Chalk (crushed)"},
      {"Chalk (crushed)", "Chalk (powdered)"},
      {"Charcoal (solid)", "Charcoal (ground)"},
      {"Coal (anthracite, solid)", "Coal (anthracite, lump)"},
      {"Coal (bituminous, solid)", "Coal (bituminous, lump)"},
      {"Cork (solid)", "Cork (ground)"},
      {"Feldspar (solid)", "Feldspar (ground)"},
      {"Flint (solid)", "Flint (crushed)"},
      {"Fluorspar (solid)", "Fluorspar (ground)"},
      {"Gypsum (solid)", "Gypsum (crushed)"},
      {"Limestone (solid)", "Limestone (lump)"},
      {"Marble (solid)", "Marble (crushed)"},
      {"Mica (solid)", "Mica (ground)"},
      {"Shale (solid)", "Shale (crushed)"},
      {"Slag", "Slag (crushed)"},
      {"Slate (solid)", "Slate (ground)"},
      {"Talc (solid)", "Talc (ground)"},
      {"Ice (solid)", "Ice (lump)"},
      {"Granite", "Granite (crushed, lump)"},
      {"Hematite", "Iron ore (hematite)"},
      {"Magnetite", "Iron ore (magnetite)"},
      {"Galena", "Lead ore (galena)"},
      {"Barytes (crushed)", "Batytes (ground, fine)"},
      {"Clay (wet)", "Clay (dry)"},
      {"Sand (wet)", "Sand (dry)"},
      {"Sand-Gravel (wet)", "Sand-Gravel (dry)"},
      {"Ashes (wet, loose)", "Ashes (dry, loose)"},
      {"Brewer's grain (wet)", "Brewer's grain (dry)"},
      {"Malt (wet)", "Malt (dry)"},
      {"Sugar beet (wet)", "Sugar beet (dry)"},
      {"Foundry sand (moist, pressed)", "Foundry sand (loose)"},
      {"Flour (pressed)", "Flour(loose)"},
      {"Soda ash (packed)", "Soda ash (loose)"},
      {"Zinc oxide (heavy)", "Zinc oxide (light)"},
      {"Snow (compacted)", "Snow (loose, fresh)"},
      {"Hay (baled)", "Hay (loose)"},
      {"Cotton (lint)", "Cotton (lint+seed)"},
      {"Peanuts (shelled)", "Peanuts (unshelled)"},
      {"Rice (hulled)", "Rice (unhulled)"},
      {"Water (4°C, max density)", "Water (100°C)"},
      {"Water (sea)", "Water (fresh)"},
      {"Water (4°C, max density)", "Ice (solid)"},
      {"Acid, perchloric (70%)", "Acid, perchloric (30%)"},
      {"Hydrogen peroxide (100%)", "Hydrogen peroxide (30%)"},
      {"Hydrogen peroxide (30%)", "Hydrogen peroxide (6%)"},
      {"Magnesium chloride (30%,20°C)", "Magnesium chloride (25%,20°C)"},
      {"Magnesium chloride (25%,20°C)", "Magnesium chloride (12%,20°C)"},
      {"Potassium chloride (24%,20°C)", "Potassium chloride (12%,20°C)"},
      {"Sodium chloride (26%,25°C)", "Sodium chloride (12%,25°C)"},
      {"Sodium chloride (12%,25°C)", "Sodium chloride (4%,25°C)"},
      {"Sodium hydroxide (50%,20°C)", "Sodium hydroxide (20%,20°C)"},
      {"Sodium hydroxide (20%,20°C)", "Sodium hydroxide (4%,20°C)"},
      {"Carbon dioxide (gas, STP)", "Air (gas, STP)"},
      {"Air (gas, STP)", "Methane (gas, STP)"},
      {"Xenon (gas, STP)", "Krypton (gas, STP)"},
      {"Krypton (gas, STP)", "Argon (gas, STP)"},
      {"Argon (gas, STP)", "Neon (gas, STP)"},
      {"Neon (gas, STP)", "Helium (gas, STP)"},
  };
  for (const auto& [denser, lighter] : kDenserLighter) {
    // A missing name on either side reads as -1 and is also reported by `DensityOf`.
    EXPECT_GT(DensityOf(denser), DensityOf(lighter)) << denser << " / " << lighter;
  }
}

}  // namespace
}  // namespace kalvor::catalogue
