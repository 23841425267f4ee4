// Typed names and the units they must give, checked by the unit each
// resolves to (its list and its text), not by the resolver's inner levels.
#include "core/name_resolver.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/unit_index.h"
#include "catalogue/unit_names.h"
#include "catalogue/unit_pairs.h"
#include "core/charset.h"

namespace kalvor::engine {
namespace {

using Outcome = Resolution::Outcome;

const SearchIndex& Index() {
  return catalogue::UnitIndex();
}

std::string Program(std::string_view utf8) {
  return ui::FromUtf8(utf8).value_or("");
}

// The entry of a unit by its class and its text (UTF-8).
const SearchEntry* Entry(std::string_view classText, std::string_view text) {
  const auto entry = catalogue::EntryNamed(Index(), classText, Program(text));
  return entry ? &Index().Entries()[*entry] : nullptr;
}

std::string Named(const SearchEntry* entry) {
  return entry == nullptr ? "nothing" : ui::ToUtf8(entry->text);
}

std::string Candidates(const Resolution& found) {
  std::string text;
  for (const SearchMatch& match : found.from) {
    text += "\n  " + std::string(match.classText) + ": " + Named(match.entry);
  }
  return text;
}

// FROM and TO as typed (UTF-8), and the units they mean: FROM by its class
// and text, TO by its text among what FROM offers.
struct Meant {
  std::string_view from;
  std::string_view to;
  std::string_view classText;
  std::string_view fromText;
  std::string_view toText;
};

void ExpectPair(const Meant& c) {
  SCOPED_TRACE(testing::Message() << "'" << c.from << "' to '" << c.to << "'");
  const SearchEntry* meant = Entry(c.classText, c.fromText);
  ASSERT_NE(meant, nullptr) << "no such unit: " << c.fromText;
  const Resolution found =
      ResolvePair(Index(), Program(c.from), Program(c.to), catalogue::UnitPairServices());
  ASSERT_EQ(found.outcome, Outcome::kFound) << Candidates(found);
  EXPECT_EQ(Named(found.from.front().entry), c.fromText);
  EXPECT_TRUE(found.from.front().entry == meant) << found.from.front().classText;
  const auto offered = catalogue::OfferedBy(*found.from.front().entry);
  ASSERT_GE(found.toItem, 1);
  EXPECT_EQ(ui::ToUtf8(offered[static_cast<std::size_t>(found.toItem - 1)].text), c.toText);
}

// Everyday conversions, as people type them.
TEST(NameResolverTest, EverydayPairsGiveTheUnitsMeant) {
  const Meant cases[] = {
      // Faults the command line answered with another unit.
      {"eV", "J", "ENERGY", "electronvolt", "joule (J)"},
      {"Ah", "C", "ELECTRICITY / MAGNETISM", "ampere hour (amp-hr)", "coulomb (C)"},
      {"day", "s", "TIME", "day (d) (mean solar)", "second (s)"},
      {"ct", "g", "MASS", "carat (c) (metric)", "gram (g)"},
      {"Em", "m", "LENGTH", "exametre (Em)", "metre (m)"},
      // Symbols a text lacks, where folding or a word would find another
      // unit: at is the technical atmosphere, st the stone, not stokes.
      {"at", "kPa", "PRESSURE", "atmosphere, technical (= 1 kgf/cm²) (atm)", "kilopascal (kpa)"},
      {"st", "lb", "MASS", "stone (U.K., legal)", "pound (lb) (avoirdupois)"},
      {"ozt", "g", "MASS", "ounce (oz) (troy or apothecary)", "gram (g)"},
      {"gm", "oz", "MASS", "gram (g)", "ounce (oz) (avoirdupois)"},
      {"Gm", "km", "LENGTH", "gigametre (Gm)", "kilometre (km)"},
      {"PS", "W", "POWER", "horsepower (metric) (hp)", "watt (W)"},
      {"chain", "m", "LENGTH", "chain (Gunter's)", "metre (m)"},
      {"Cal", "kJ", "ENERGY", "kilocalorie (kcaL) (International Table)", "kilojoules (kJ)"},
      // A plain gallon is the U.S. one in the units made of it, and so is
      // any measure whose U.K. twin differs only in that.
      {"L/min", "gal/min", "FLOW", "litres per minute (L/min)",
       "gallon (U.S. liquid) per minute (gal/min)"},
      {"gal/h", "L/h", "FLOW", "gallon (U.S. liquid)/hour (gal/h)", "litres per hour (L/h)"},
      // An alias names its unit in a to-list too, written there with per.
      {"L/s", "gpm", "FLOW", "litres per second (L/s)",
       "gallon (U.S. liquid) per minute (gal/min)"},
      {"lb/gal", "kg/m3", "DENSITY", "pounds per gallon (lbs/gal) (U.S. liquid)",
       "kilogram per cubic metre (kg/m³)"},
      {"peck", "L", "CAPACITY", "peck (pk) (U.S.)", "litre (L)"},
      {"cal", "J", "ENERGY", "calorie (cal) (International Table)", "joule (J)"},
      // Capitals locked: from three letters on, or no prefix in doubt.
      {"MPH", "KPH", "VELOCITY", "mile per hour (mi/h) (international)",
       "kilometre per hour (km/h)"},
      {"KM", "MI", "LENGTH", "kilometre (km)", "mile (mi) (international)"},
      {"MW", "kW", "POWER", "megawatt (Mw)", "kilowatt (kw)"},
      // "second (s)" run together is seconds, in ANGLE and TIME alike.
      {"seconds", "minutes", "TIME", "second (s)", "minute (min) (mean solar)"},
      {"seconds", "deg", "ANGLE", "second (s)", "degree (deg)"},
      {"km2", "sq mi", "AREA", "square kilometres (km²)", "square miles (mi²) (international)"},
      // Symbols, words, plurals, US and UK spellings.
      {"mph", "km/h", "VELOCITY", "mile per hour (mi/h) (international)",
       "kilometre per hour (km/h)"},
      {"kph", "mph", "VELOCITY", "kilometre per hour (km/h)",
       "mile per hour (mi/h) (international)"},
      {"knots", "m/s", "VELOCITY", "knot (international)", "metre per second (m/s)"},
      {"gallon", "liter", "CAPACITY", "gallon (gal) (U.S. liquid)", "litre (L)"},
      {"gallons", "litres", "CAPACITY", "gallon (gal) (U.S. liquid)", "litre (L)"},
      {"imperial gallon", "L", "CAPACITY", "gallon (gal) (U.K. liquid)", "litre (L)"},
      {"gal uk", "l", "CAPACITY", "gallon (gal) (U.K. liquid)", "litre (L)"},
      {"feet", "m", "LENGTH", "foot (ft)", "metre (m)"},
      {"inches", "cm", "LENGTH", "inch (in)", "centimetre (cm)"},
      {"mile", "kilometers", "LENGTH", "mile (mi) (international)", "kilometre (km)"},
      {"nautical mile", "km", "LENGTH", "mile (mi) (international nautical)", "kilometre (km)"},
      {"ly", "km", "LENGTH", "light year", "kilometre (km)"},
      {"pc", "ly", "LENGTH", "parsec", "light year"},
      {"AU", "km", "LENGTH", "astronomical unit", "kilometre (km)"},
      {"µm", "nm", "LENGTH", "micrometre (µm)", "nanometre (nm)"},
      {"um", "mm", "LENGTH", "micrometre (µm)", "millimetre (mm)"},
      {"yd", "m", "LENGTH", "yard (yd)", "metre (m)"},
      {"lb", "kg", "MASS", "pound (lb) (avoirdupois)", "kilogram (kg)"},
      {"lbs", "kg", "MASS", "pound (lb) (avoirdupois)", "kilogram (kg)"},
      {"pounds", "grams", "MASS", "pound (lb) (avoirdupois)", "gram (g)"},
      {"oz", "g", "MASS", "ounce (oz) (avoirdupois)", "gram (g)"},
      {"ton", "kg", "MASS", "ton (short, 2000 lb)", "kilogram (kg)"},
      {"tonne", "lb", "MASS", "tonne", "pound (lb) (avoirdupois)"},
      {"stone", "kg", "MASS", "stone (U.K., legal)", "kilogram (kg)"},
      {"mcg", "mg", "MASS", "microgram (µg)", "milligram (mg)"},
      {"oz", "ml", "CAPACITY", "ounce (oz) (U.S. fluid)", "millilitre (mL)"},
      {"fl oz", "mL", "CAPACITY", "ounce (oz) (U.S. fluid)", "millilitre (mL)"},
      {"cup", "ml", "CAPACITY", "cup (U.S.)", "millilitre (mL)"},
      {"tbsp", "tsp", "CAPACITY", "tablespoon (tbs)", "teaspoon (tsp)"},
      {"pint", "l", "CAPACITY", "pint (pt) (U.S. liquid)", "litre (L)"},
      {"quart", "liter", "CAPACITY", "quart (qt) (U.S. liquid)", "litre (L)"},
      {"barrel", "l", "CAPACITY", "barrel (bbl) (U.S. oil)", "litre (L)"},
      {"cc", "ml", "CAPACITY", "cubic centimetre (cm³)", "millilitre (mL)"},
      {"cu ft", "m3", "CAPACITY", "cubic foot (ft³)", "cubic metre (m³)"},
      {"m³", "ft³", "CAPACITY", "cubic metre (m³)", "cubic foot (ft³)"},
      {"sq ft", "m2", "AREA", "square feet (ft²)", "square metre (m²)"},
      {"m²", "sq ft", "AREA", "square metre (m²)", "square feet (ft²)"},
      {"acre", "ha", "AREA", "acre", "hectare (ha)"},
      {"acres", "hectares", "AREA", "acre", "hectare (ha)"},
      {"hour", "min", "TIME", "hour (h) (mean solar)", "minute (min) (mean solar)"},
      {"h", "s", "TIME", "hour (h) (mean solar)", "second (s)"},
      {"year", "days", "TIME", "year (yr) (365 days)", "day (d) (mean solar)"},
      {"week", "hours", "TIME", "week", "hour (h) (mean solar)"},
      {"ms", "s", "TIME", "millisecond (ms)", "second (s)"},
      {"µs", "ns", "TIME", "microsecond (µs)", "nanosecond (ns)"},
      {"kWh", "J", "ENERGY", "kilowatt hour (kW∙h)", "joule (J)"},
      {"kW∙h", "kJ", "ENERGY", "kilowatt hour (kW∙h)", "kilojoules (kJ)"},
      {"Wh", "J", "ENERGY", "watt-hour (W∙h)", "joule (J)"},
      {"cal", "J", "ENERGY", "calorie (cal) (International Table)", "joule (J)"},
      {"kcal", "kJ", "ENERGY", "kilocalorie (kcaL) (International Table)", "kilojoules (kJ)"},
      {"BTU", "J", "ENERGY", "British Thermal Unit (BTU) (International Table)", "joule (J)"},
      {"Btu", "kWh", "ENERGY", "British Thermal Unit (BTU) (International Table)",
       "kilowatt hour (kW∙h)"},
      {"ft lbf", "J", "ENERGY", "ft∙lbf", "joule (J)"},
      {"hp", "kW", "POWER", "horsepower (550 ft∙lbf/s) (hp)", "kilowatt (kw)"},
      {"horsepower", "watts", "POWER", "horsepower (550 ft∙lbf/s) (hp)", "watt (W)"},
      {"W", "hp", "POWER", "watt (W)", "horsepower (550 ft∙lbf/s) (hp)"},
      {"mW", "W", "POWER", "milliwatt (mw)", "watt (W)"},
      {"MW", "kW", "POWER", "megawatt (Mw)", "kilowatt (kw)"},
      {"psi", "kPa", "FORCE PER UNIT AREA", "pounds per square inch (psi) (lb/in²)",
       "kilopascal (kpa)"},
      {"bar", "psi", "FORCE PER UNIT AREA", "bar", "pounds per square inch (psi) (lb/in²)"},
      {"atm", "Pa", "FORCE PER UNIT AREA", "atmosphere, standard (atm)", "pascal (P)"},
      {"mmHg", "kPa", "FORCE PER UNIT AREA", "millimetre of mercury (0°C)", "kilopascal (kpa)"},
      {"inHg", "mbar", "FORCE PER UNIT AREA", "inch of mercury (32°F)", "millibar"},
      {"mPa", "Pa", "FORCE PER UNIT AREA", "millipascal (mpa)", "pascal (P)"},
      {"MPa", "psi", "FORCE PER UNIT AREA", "megapascal (MPa)",
       "pounds per square inch (psi) (lb/in²)"},
      {"N", "lbf", "FORCE", "newton (N)", "pound-force (lbf)"},
      {"kgf", "N", "FORCE", "kilogram-force", "newton (N)"},
      {"N m", "ft lbf", "BENDING MOMENT", "newton metre (N∙m)", "foot pound (lbf∙ft)"},
      {"N·m", "lbf∙ft", "BENDING MOMENT", "newton metre (N∙m)", "foot pound (lbf∙ft)"},
      {"Nm", "lbf.ft", "BENDING MOMENT", "newton metre (N∙m)", "foot pound (lbf∙ft)"},
      {"lb/ft3", "kg/m3", "DENSITY", "pounds per cubic foot (lbs/ft³)",
       "kilogram per cubic metre (kg/m³)"},
      {"g/cc", "kg/m³", "DENSITY", "grams per cubic centimeter (g/cm³)",
       "kilogram per cubic metre (kg/m³)"},
      {"mg/L", "g/L", "CONCENTRATION", "milligram per litre (mg/L)", "grams per litre (g/L)"},
      {"µg/mL", "mg/L", "CONCENTRATION", "microgram per millilitre (µg/µL)",
       "milligram per litre (mg/L)"},
      {"cP", "Pa s", "VISCOSITY", "centipoise (cP) (dynamic viscosity)", "pascal second (Pa∙s)"},
      {"cSt", "m2/s", "VISCOSITY", "centistokes (cst) (kinematic viscosity)",
       "square metre per second (m²/s)"},
      {"rpm", "rad/s", "VELOCITY", "revolutions per minute (rpm or r/min)",
       "radian per second (rad/s)"},
      {"rps", "rpm", "VELOCITY", "revolutions per second (rps or r/s)",
       "revolutions per minute (rpm or r/min)"},
      {"µm/s", "mm/h", "VELOCITY", "micrometre per second (µm/min)", "millimetre per hour (mm/h)"},
      {"Wb", "Mx", "ELECTRICITY / MAGNETISM", "weber (W)", "maxwell"},
      {"Ω", "µΩ", "ELECTRICITY / MAGNETISM", "ohm (Ω)", "microohm (µΩ)"},
      {"ohm", "MΩ", "ELECTRICITY / MAGNETISM", "ohm (Ω)", "megohm (MΩ)"},
      {"Bq", "Ci", "RADIATION UNITS", "bequerel (Bq)", "curie"},
      {"becquerel", "curie", "RADIATION UNITS", "bequerel (Bq)", "curie"},
      {"lx", "fc", "LIGHT", "lux (lx)", "foot-candle (ft-c)"},
      {"candela per square metre", "nit", "LIGHT", "candella per square metre (cd/m²)", "nits"},
      {"deg", "rad", "ANGLE", "degree (deg)", "radian (rad)"},
      {"degrees", "radians", "ANGLE", "degree (deg)", "radian (rad)"},
      {"°", "rad", "ANGLE", "degree (deg)", "radian (rad)"},
      // Pairs settle what each name alone leaves open.
      {"F", "C", "TEMPERATURE", "Fahrenheit (°F)", "Celsius (°C)"},
      {"°F", "°C", "TEMPERATURE", "Fahrenheit (°F)", "Celsius (°C)"},
      {"degF", "K", "TEMPERATURE", "Fahrenheit (°F)", "kelvin (°K)"},
      {"fahrenheit", "celsius", "TEMPERATURE", "Fahrenheit (°F)", "Celsius (°C)"},
      {"C", "F", "TEMPERATURE", "Celsius (°C)", "Fahrenheit (°F)"},
      {"F", "uF", "ELECTRICITY / MAGNETISM", "farad (F)", "microfarad (µF)"},
      {"rad", "deg", "ANGLE", "radian (rad)", "degree (deg)"},
      {"T", "G", "ELECTRICITY / MAGNETISM", "tesla (T)", "gauss"},
      {"s", "ms", "TIME", "second (s)", "millisecond (ms)"},
      {"g", "kg", "MASS", "gram (g)", "kilogram (kg)"},
      {"g", "ft/s2", "ACCELERATION", "free fall, standard (g)", "feet per second squared (ft/s²)"},
      {"second", "minute", "TIME", "second (s)", "minute (min) (mean solar)"},
      {"watt", "kW", "POWER", "watt (W)", "kilowatt (kw)"},
      // Case pairs: capitals as typed.
      {"mm", "Mm", "LENGTH", "millimetre (mm)", "megametre (Mm)"},
      {"Mm", "mm", "LENGTH", "megametre (Mm)", "millimetre (mm)"},
      {"em", "mm", "LENGTH", "em", "millimetre (mm)"},
      {"Pm", "pm", "LENGTH", "petametre (Pm)", "picometre (pm)"},
      {"Ms", "ms", "TIME", "megasecond (Ms)", "millisecond (ms)"},
      {"mg", "Mg", "MASS", "milligram (mg)", "megagram (Mg)"},
      {"Mg/L", "mg/L", "CONCENTRATION", "megagram per litre (Mg/L)", "milligram per litre (mg/L)"},
      // A class's words tell units of one name apart.
      {"time second (s)", "hour (h) (mean solar)", "TIME", "second (s)", "hour (h) (mean solar)"},
      {"area are", "m2", "AREA", "are", "square metre (m²)"},
  };
  for (const Meant& c : cases) ExpectPair(c);
}

// A name alone: the unit it means, the same one Find lists first.
TEST(NameResolverTest, ANameAloneIsTheUnitFindListsFirst) {
  struct Alone {
    std::string_view typed;
    std::string_view classText;
    std::string_view text;
  };
  const Alone cases[] = {
      {"mile", "LENGTH", "mile (mi) (international)"},
      {"mm", "LENGTH", "millimetre (mm)"},
      {"ms", "TIME", "millisecond (ms)"},
      {"mg", "MASS", "milligram (mg)"},
      {"mW", "POWER", "milliwatt (mw)"},
      {"gallon", "CAPACITY", "gallon (gal) (U.S. liquid)"},
      {"oz", "MASS", "ounce (oz) (avoirdupois)"},
      {"pound", "MASS", "pound (lb) (avoirdupois)"},
      {"ton", "MASS", "ton (short, 2000 lb)"},
      {"knot", "VELOCITY", "knot (international)"},
      {"hp", "POWER", "horsepower (550 ft∙lbf/s) (hp)"},
      {"P", "VISCOSITY", "poise (P)"},
      {"Pa", "FORCE PER UNIT AREA", "pascal (P)"},
      {"W", "POWER", "watt (W)"},
      {"candela", "LIGHT", "candella per square metre (cd/m²)"},
      {"cheval-vapeur", "POWER", "cheval-vapuer"},
      {"apostilb", "LIGHT", "apostlib"},
      {"kelvin", "TEMPERATURE", "kelvin (°K)"},
      {"K", "TEMPERATURE", "kelvin (°K)"},
      {"steel", "MATERIAL DENSITY", "Steel"},
  };
  for (const Alone& c : cases) {
    SCOPED_TRACE(c.typed);
    const SearchEntry* meant = Entry(c.classText, c.text);
    ASSERT_NE(meant, nullptr) << "no such unit: " << c.text;
    const auto listed = Index().Find(Program(c.typed));
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(Named(listed.front().entry), c.text);
    if (meant->kind == EntryKind::kMaterial) continue;
    const Resolution found = ResolveUnit(Index(), Program(c.typed));
    ASSERT_EQ(found.outcome, Outcome::kFound) << Candidates(found);
    EXPECT_TRUE(found.from.front().entry == meant) << Named(found.from.front().entry);
  }
}

// Names that mean several units stay open: the candidates, never a guess.
TEST(NameResolverTest, AmbiguousAndUnknownNames) {
  struct Open {
    std::string_view from;
    std::string_view to;  // empty: FROM alone
    Outcome outcome;
  };
  const Open cases[] = {
      {"g", "", Outcome::kSeveral},      // free fall or gram
      {"cwt", "kg", Outcome::kSeveral},  // long or short
      {"C", "", Outcome::kSeveral},      // coulomb or Celsius
      {"zzqx", "", Outcome::kUnknown},
      {"cc", "", Outcome::kFound},           // not ACCELERATION's letters
      {"gold", "kg", Outcome::kMaterial},    // a material, not a unit
      {"kg", "m", Outcome::kCannotConvert},  // m is the metre, not a mass unit
      {"m", "zzqx", Outcome::kUnknownTo},
      // A part inside a word is Find's, never the command line's.
      {"eV", "heval", Outcome::kUnknownTo},
      // Milli or mega: capitals that could be either take neither.
      {"ML", "L", Outcome::kSeveral},  // millilitre, or a megalitre the lists lack
      {"MV", "V", Outcome::kUnknown},
      {"MG", "g", Outcome::kSeveral},  // milligram or megagram
      {"MM", "cm", Outcome::kSeveral},
      {"Ms", "ms", Outcome::kFound},  // as typed: mega to milli
      // A word begun names no twin: gallons, or million gallons?
      {"gal/d", "L/d", Outcome::kSeveral},
  };
  for (const Open& c : cases) {
    SCOPED_TRACE(testing::Message() << "'" << c.from << "' to '" << c.to << "'");
    const Resolution found = c.to.empty() ? ResolveUnit(Index(), Program(c.from))
                                          : ResolvePair(Index(), Program(c.from), Program(c.to),
                                                        catalogue::UnitPairServices());
    EXPECT_EQ(found.outcome, c.outcome) << Candidates(found);
  }
}

// Materials only by their whole names or whole words.
TEST(NameResolverTest, MaterialsByWholeNamesAndWords) {
  EXPECT_EQ(ResolveMaterial(Index(), "Wh").outcome, Outcome::kUnknown);
  EXPECT_EQ(ResolveMaterial(Index(), "ly").outcome, Outcome::kUnknown);
  const Resolution stone = ResolveMaterial(Index(), "stone");
  EXPECT_EQ(stone.outcome, Outcome::kSeveral) << Candidates(stone);
  EXPECT_GT(stone.from.size(), 5u);
  for (const std::string_view aluminium : {"aluminium", "aluminum"}) {
    const Resolution found = ResolveMaterial(Index(), aluminium);
    ASSERT_EQ(found.outcome, Outcome::kFound) << aluminium << Candidates(found);
    EXPECT_EQ(Named(found.from.front().entry), "Aluminum (pure)");
  }
  for (const SearchMatch& match : Index().Find("Wh")) {
    EXPECT_NE(match.entry->kind, EntryKind::kMaterial) << Named(match.entry);
  }
}

// Every entry of the alias table names a unit that exists, and every stale
// symbol is one its unit's text shows.
TEST(NameResolverTest, TheNameTablesNameExistingUnits) {
  for (const catalogue::UnitAlias& alias : catalogue::UnitAliases()) {
    EXPECT_TRUE(catalogue::EntryNamed(Index(), alias.classText, alias.unitText))
        << ui::ToUtf8(alias.name) << ": " << alias.classText << ", " << ui::ToUtf8(alias.unitText);
  }
  for (const catalogue::StaleSymbol& stale : catalogue::StaleSymbols()) {
    const auto entry = catalogue::EntryNamed(Index(), stale.classText, stale.unitText);
    ASSERT_TRUE(entry) << ui::ToUtf8(stale.unitText);
    const NameKey key(stale.unitText, false, {});
    const std::vector<std::string> symbols = key.Symbols();
    EXPECT_NE(std::find(symbols.begin(), symbols.end(), CompactForm(stale.symbol)), symbols.end())
        << ui::ToUtf8(stale.unitText);
  }
}

// A name gives one answer whatever was looked up before it, as the lines of
// a batch share one index: the quick test that spares making a unit's forms
// lets through every text the forms would match. Each name is looked up in
// an index that has made nothing yet and in one that has made every form.
TEST(NameResolverTest, ANameGivesOneAnswerWhateverCameBefore) {
  SearchIndex everyForm = catalogue::BuildUnitIndex(catalogue::PreparedNamedEntries());
  everyForm.Find(" ");  // a blank name looks at every text
  const auto answer = [](const Resolution& found) {
    std::string text = std::to_string(static_cast<int>(found.outcome));
    for (const SearchMatch& match : found.from) text += " | " + Named(match.entry);
    return text;
  };
  std::set<std::string> names;
  for (std::size_t i = 0; i < everyForm.Size(); ++i) {
    // The text, its name, each group in parentheses, and the text in small
    // letters: names with digits, °, µ, commas and slashes among them.
    const std::string_view text = everyForm.Entry(i).text;
    names.emplace(text);
    names.emplace(text.substr(0, text.find(" (")));
    for (auto open = text.find('('); open != std::string_view::npos;
         open = text.find('(', open + 1)) {
      names.emplace(text.substr(open + 1, text.find(')', open) - open - 1));
    }
    std::string small(text);
    for (char& c : small) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    names.insert(small);
  }
  for (const std::string& name : names) {
    const SearchIndex fresh = catalogue::BuildUnitIndex(catalogue::PreparedNamedEntries());
    EXPECT_EQ(answer(ResolveUnit(fresh, name)), answer(ResolveUnit(everyForm, name)))
        << ui::ToUtf8(name);
  }
}

}  // namespace
}  // namespace kalvor::engine
