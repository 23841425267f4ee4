// The one-list screens: their units at their places, conversions checked
// against results worked out apart from the program, and the classes that
// open each screen.
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "catalogue/area.h"
#include "catalogue/class_table.h"
#include "catalogue/concentration.h"
#include "catalogue/density.h"
#include "catalogue/energy_flux.h"
#include "catalogue/energy_work.h"
#include "catalogue/force_per_length.h"
#include "catalogue/length.h"
#include "catalogue/mass.h"
#include "catalogue/mass_per_area.h"
#include "catalogue/mass_per_length.h"
#include "catalogue/power.h"
#include "catalogue/pressure.h"
#include "catalogue/time.h"
#include "catalogue/volume.h"
#include "core/charset.h"
#include "core/screen_description.h"
#include "unit_lookup.h"

namespace kalvor::catalogue {
namespace {

using engine::Mark;
using engine::ScreenDescription;
using engine::Unit;
using testing_support::ConvertByText;

// The unit with this text (UTF-8); a text must name one unit of its list.
const Unit* Find(std::span<const Unit> units, std::string_view utf8Text) {
  // Scans the whole list without stopping at the first match, so that a text shared by two units
  // is reported. found starts null so a second match can be told apart from the first.
  const Unit* found = nullptr;
  for (const Unit& unit : units) {
    // Matching is exact on the UTF-8 form of the stored text. Trailing blanks and doubled blanks
    // count, as in "stere " and "gallon  (gal) (Canadian liquid)", so callers must spell a text
    // exactly as the list does.
    if (ui::ToUtf8(unit.text) != utf8Text) continue;
    // A second match records a failure but does not stop the scan. The later unit then replaces
    // found, so the last match is the one returned.
    EXPECT_EQ(found, nullptr) << "two units \"" << utf8Text << "\"";
    // Keeps the address of the list element itself, so the caller can read its factor and mark.
    found = &unit;
  }
  // With no match this records a failure and returns null. It uses EXPECT rather than ASSERT, so
  // the test goes on and each caller must check for null itself.
  EXPECT_NE(found, nullptr) << "no unit \"" << utf8Text << "\"";
  // The result is null on no match and the last match on duplicates; both cases have already been
  // reported as failures.
  return found;
}

// One expected entry of a screen's unit list. It pins the exact text and mark found at a given
// item number.
struct Place {
  // The screen whose from list is checked; the to list is not looked at here.
  const ScreenDescription* screen;
  // Item numbers count from 1, as the screen numbers its items. For example, item 41 of the length
  // screen is units[40].
  std::size_t item;
  // Compared byte for byte with the UTF-8 form of the unit text, so spelling oddities such as
  // "cheval-vapuer" and "(m )" must stand as listed.
  std::string_view text;
  // kSi marks the base unit each list holds. kSecond is used here for other metric-prefixed units,
  // and kNone for the rest.
  Mark mark;
};

// The item number selects the unit, so places are part of the lists: the
// base unit, and texts whose odd order or spelling belongs to the list.
// clang-format off
const Place kPlaces[] = {
    {&kLengthScreen,         12, "cubit",                                                Mark::kNone},
    {&kLengthScreen,         13, "decimetre (dm)",                                       Mark::kSecond},
    {&kLengthScreen,         20, "femtometre (fm)",                                      Mark::kSecond},
    {&kLengthScreen,         21, "fermi (femtometre)",                                   Mark::kNone},
    {&kLengthScreen,         41, "metre (m)",                                            Mark::kSi},
    {&kLengthScreen,         53, "millimicrons (m )",                                    Mark::kNone},
    {&kLengthScreen,         62, "pica ems (U.K. or U.S.)",                              Mark::kNone},
    {&kLengthScreen,         63, "picometre (pm)",                                       Mark::kSecond},
    {&kLengthScreen,         64, "pica (printer's)",                                     Mark::kNone},
    {&kLengthScreen,         81, "yarns (spindles of jute)",                             Mark::kNone},
    {&kVolumeScreen,         20, "cubic attometre (am³)",                                Mark::kSecond},
    {&kVolumeScreen,         32, "cubic metre (m³)",                                     Mark::kSi},
    {&kVolumeScreen,         40, "cup (U.S.)",                                           Mark::kNone},
    {&kVolumeScreen,         41, "cup (metric)",                                         Mark::kNone},
    {&kVolumeScreen,         49, "gallon  (gal) (Canadian liquid)",                      Mark::kNone},
    {&kVolumeScreen,         78, "quartern (U.K., capacity)",                            Mark::kNone},
    {&kVolumeScreen,         83, "stere ",                                               Mark::kNone},
    {&kAreaScreen,           4,  "are",                                                  Mark::kNone},
    {&kAreaScreen,           10, "hectare (ha)",                                         Mark::kSecond},
    {&kAreaScreen,           11, "roods (U.K.)",                                         Mark::kNone},
    {&kAreaScreen,           21, "square inches (in²) ",                                 Mark::kNone},
    {&kAreaScreen,           25, "square metre (m²)",                                    Mark::kSi},
    {&kTimeScreen,           1,  "attosecond (as)",                                      Mark::kSecond},
    {&kTimeScreen,           24, "second (s)",                                           Mark::kSi},
    {&kTimeScreen,           25, "second (s) (sidereal)",                                Mark::kNone},
    {&kMassScreen,           4,  "clove (U.K.)",                                         Mark::kNone},
    {&kMassScreen,           5,  "centigram (cg)",                                       Mark::kSecond},
    {&kMassScreen,           16, "gram (g)",                                             Mark::kSecond},
    {&kMassScreen,           20, "kilogram (kg)",                                        Mark::kSi},
    {&kMassScreen,           21, "kilogram force∙square second/metre (kgf∙s²/m) (mass)", Mark::kNone},
    {&kPressureScreen,       26, "newton per square metre (N/m²)",                       Mark::kNone},
    {&kPressureScreen,       29, "pascal (P)",                                           Mark::kSi},
    {&kMassPerAreaScreen,    1,  "kilogram per square metre (kg/m²)",                    Mark::kSi},
    {&kMassPerLengthScreen,  1,  "denier",                                               Mark::kNone},
    {&kMassPerLengthScreen,  2,  "kilogram per metre (kg/m)",                            Mark::kSi},
    {&kForcePerLengthScreen, 3,  "newton per metre (N/m)",                               Mark::kSi},
    {&kEnergyWorkScreen,     27, "joule (J)",                                            Mark::kSi},
    {&kEnergyWorkScreen,     28, "kilocalorie (kcaL) (International Table)",             Mark::kNone},
    {&kEnergyWorkScreen,     32, "kilojoules (kJ)",                                      Mark::kSecond},
    {&kPowerScreen,          8,  "cheval-vapuer",                                        Mark::kNone},
    {&kPowerScreen,          37, "nanowatt (nw)",                                        Mark::kSecond},
    {&kPowerScreen,          38, "milliwatt (mw)",                                       Mark::kSecond},
    {&kPowerScreen,          47, "watt (W)",                                             Mark::kSi},
    {&kEnergyFluxScreen,     12, "Watt per square metre (W/m²)",                         Mark::kSi},
    {&kDensityScreen,        5,  "kilogram per cubic metre (kg/m³)",                     Mark::kSi},
    {&kConcentrationScreen,  11, "microgram per millilitre (µg/µL)",                     Mark::kNone},
    {&kConcentrationScreen,  12, "milligram per litre (mg/L)",                           Mark::kNone},
    {&kConcentrationScreen,  19, "parts per million (ppm, wt/vol)",                      Mark::kNone},
};
// clang-format on

TEST(OneListCatalogueTest, UnitsStandAtTheirPlaces) {
  // Each place is checked on its own, and SCOPED_TRACE names the item in any failure report.
  for (const Place& p : kPlaces) {
    SCOPED_TRACE(testing::Message() << "item " << p.item << " \"" << p.text << "\"");
    // Reads the from list of the screen; the item number indexes this list.
    const auto units = p.screen->from.units;
    // ASSERT, not EXPECT, so an item number past the end stops the test before units is indexed.
    ASSERT_LE(p.item, units.size());
    // Converts the 1-based item number to a 0-based index.
    const Unit& unit = units[p.item - 1];
    // A mismatch here means the list order or a spelling has moved, and the item number would then
    // select a different unit.
    EXPECT_EQ(ui::ToUtf8(unit.text), p.text);
    // The mark is checked at the same place, so an entry that keeps its text but loses its kSi or
    // kSecond mark is caught.
    EXPECT_EQ(unit.mark, p.mark);
  }
}

// One conversion: value is given in the from unit, and expected is what it must read in the to
// unit.
struct Case {
  // Mostly 1, so expected is the ratio of the two factors; cases such as 60 or 2.5 also check that
  // the input is scaled.
  long double value;
  // Units are named by their exact UTF-8 texts, looked up through ConvertByText and Find.
  std::string_view from;
  std::string_view to;
  // Never zero in the tables below. The tolerance is relative to this value, so an expected zero
  // would allow no difference at all.
  long double expected;
};

// The conversions for one screen, grouped so that a failure trace shows the screen's name first.
struct ScreenCases {
  // Used only in SCOPED_TRACE; it plays no part in the lookup.
  const char* name;
  const ScreenDescription* screen;
  // Each from and to text must name a unit in the screen's from list, because Find searches only
  // that list.
  std::vector<Case> cases;
};

// Expected results were worked out in 60-digit decimal arithmetic from the
// factors as the unit tables write them, and rounded to 25 digits.
// clang-format off
const ScreenCases kConversions[] = {
    {"LENGTH", &kLengthScreen, {
        {1, "mile (mi) (international)",          "foot (ft)",                 5280.0L},
        {1, "yard (yd)",                          "inch (in)",                 36.0L},
        {1, "inch (in)",                          "digits",                    1.333333333333333333333333L},
        {1, "inch (in)",                          "point (U.K. or U.S.)",      72.27000072270000722700007L},
        {1, "exametre (Em)",                      "attometre (am)",            1e36L},
        {1, "metre (m)",                          "metre (m)",                 1.0L},
        {1, "femtometre (fm)",                    "fermi (femtometre)",        1.0L},
        {1, "foot (ft)",                          "links (engineer')",         1.0L},
        {1, "hand spans",                         "span",                      1.0L},
        {1, "micrometre (µm)",                    "micron (µ or mu)",          1.0L},
        {1, "micromicrons",                       "picometre (pm)",            1.0L},
        {1, "mil",                                "thou",                      1.0L},
        {1, "mile (mi) (international nautical)", "mile (mi) (U.S. nautical)", 1.0L},
        {1, "millimicrons (m )",                  "nanometre (nm)",            1.0L},
        {1, "perch",                              "pole (U.K.)",               1.0L},
        {1, "skeins",                             "yarns (hanks of wool)",     1.0L},
        {1, "yarns (spindles of jute)",           "yard (yd)",                 14400.0L},
        {1, "yarns (spindles of jute)",           "metre (m)",                 13167.36L},
    }},
    {"CAPACITY and VOLUME", &kVolumeScreen, {
        {1, "cubic exametre (Em³)",            "cubic attometre (am³)",      1e108L},
        {1, "cubic centimetre (cm³)",          "millilitre (mL)",            1.0L},
        {1, "cubic decimetre (dm³)",           "litre (L)",                  1.0L},
        {1, "cubic metre (m³)",                "kilolitres (kL)",            1.0L},
        {1, "cubic metre (m³)",                "stere ",                     1.0L},
        {1, "cubic millimetre (mm³)",          "microlitre (µL)",            1.0L},
        {1, "decisteres",                      "hectolitres (HL)",           1.0L},
        {1, "noggins (U.K.)",                  "quartern (U.K., liquid)",    1.0L},
        {1, "pottle (U.K.)",                   "quartern (U.K., dry)",       1.0L},
        {1, "gallon  (gal) (Canadian liquid)", "gallon (gal) (U.K. liquid)", 0.9999995600616969476200658L},
        {1, "gallon (gal) (U.S. liquid)",      "pint (pt) (U.S. liquid)",    8.000000084535057290570683L},
        {1, "quartern (U.K., capacity)",       "bushel (bu) (U.K.)",         8.0L},
        {1, "quartern (U.K., capacity)",       "cubic metre (m³)",           0.2909496L},
    }},
    {"AREA", &kAreaScreen, {
        {1, "are",                                "square dekametre (dam²)",            1.0L},
        {1, "centares",                           "square metre (m²)",                  1.0L},
        {1, "hectare (ha)",                       "square hectometres (hm²)",           1.0L},
        {1, "square feet (ft²)",                  "square links (Ramdan's)",            1.0L},
        {1, "acre",                               "square feet (ft²)",                  43560.0L},
        {1, "square miles (mi²) (international)", "acre",                               639.9999727353806304388448L},
        {1, "section",                            "square miles (mi²) (international)", 1.000000038610217499077216L},
        {1, "township (U.S.)",                    "barn",                               9.32395716e35L},
        {1, "square inches (in²) ",               "square centimetre (cm²)",            6.4516L},
    }},
    {"TIME", &kTimeScreen, {
        {1, "hour (h) (mean solar)",      "minute (min) (mean solar)", 60.0L},
        {1, "day (d) (mean solar)",       "hour (h) (mean solar)",     24.0L},
        {1, "week",                       "day (d) (mean solar)",      7.0L},
        {1, "year (yr) (365 days)",       "day (d) (mean solar)",      365.0L},
        {1, "year (yr) (calendar, leap)", "day (d) (mean solar)",      366.0L},
        {1, "millenium",                  "year (yr) (365 days)",      1000.0L},
        {1, "year (yr) (365 days)",       "months (mean calander)",    12.0L},
        {1, "day (d) (mean solar)",       "day (sidereal)",            1.002737915528383111804465L},
        {1, "hour (h) (sidereal)",        "second (s)",                3590.17L},
        {1, "exasecond (Es)",             "attosecond (as)",           1e36L},
    }},
    {"MASS", &kMassScreen, {
        {1, "centals",                                              "hundredweight (cwt) (short)", 1.0L},
        {1, "gammas",                                               "microgram (µg)",              1.0L},
        {1, "geepounds",                                            "slug",                        1.0L},
        {1, "megagram (Mg)",                                        "ton (metric)",                1.0L},
        {1, "ton (metric)",                                         "tonne",                       1.0L},
        {1, "pound (lb) (avoirdupois)",                             "ounce (oz) (avoirdupois)",    16.0L},
        {1, "ton (short, 2000 lb)",                                 "pound (lb) (avoirdupois)",    2000.0L},
        {1, "stone (U.K., legal)",                                  "pound (lb) (avoirdupois)",    14.0L},
        {1, "kilogram force∙square second/metre (kgf∙s²/m) (mass)", "kilogram (kg)",               9.80665L},
        {1, "exagram (Eg)",                                         "daltons (physical)",          6.024858566445152700040367e41L},
    }},
    {"PRESSURE", &kPressureScreen, {
        {1, "atmosphere, technical (= 1 kgf/cm²) (atm)", "kilogram per square centimetre (kgf/cm²)", 1.0L},
        {1, "baryes",                                    "dyne per square centimetre (dyne/cm²)",    1.0L},
        {1, "kilonewton per square metre (kN/m²)",       "kilopascal (kpa)",                         1.0L},
        {1, "megapascal (MPa)",                          "newton per square millimetre (N/mm²)",     1.0L},
        {1, "millimetre of mercury (0°C)",               "torr (mmHg, 0°C)",                         1.0L},
        {1, "newton per square metre (N/m²)",            "pascal (P)",                               1.0L},
        {1, "pound per square inch (lbf/in²)",           "pounds per square inch (psi) (lb/in²)",    1.0L},
        {1, "atmosphere, standard (atm)",                "bar",                                      1.01325L},
        {1, "atmosphere, standard (atm)",                "millibar",                                 1013.25L},
        {1, "atmosphere, standard (atm)",                "pound per square inch (lbf/in²)",          14.69594940039221106704703L},
        {1, "kip/in² (ksi)",                             "pound per square inch (lbf/in²)",          1000.0L},
    }},
    {"MASS PER UNIT AREA", &kMassPerAreaScreen, {
        {1, "pounds per square foot (lb/ft²)",   "ounces per square foot (oz/ft²)", 16.00000262164687268660145L},
        {1, "ounces per square foot (oz/ft²)",   "ounces per square yard (oz/yd²)", 8.99999852532387574378977L},
        {1, "kilogram per square metre (kg/m²)", "pounds per square foot (lb/ft²)", 0.2048161283689180874761492L},
    }},
    {"MASS PER UNIT LENGTH", &kMassPerLengthScreen, {
        {1, "pound per foot (lb/ft)",    "pound per yard (lb/yd)", 3.000000403181423980344099L},
        {1, "pound per inch (lb/in)",    "pound per foot (lb/ft)", 12.00000134393789931754833L},
        {1, "kilogram per metre (kg/m)", "tex",                    1000000.0L},
        {1, "kilogram per metre (kg/m)", "denier",                 9000000.0000009L},
        {1, "tex",                       "denier",                 9.0000000000009L},
    }},
    {"FORCE PER UNIT LENGTH", &kForcePerLengthScreen, {
        {1, "foot-pound per inch (lbf/in)", "foot-pound per foot (lbf/ft)", 12.00000253530584696345733L},
        {1, "foot-pound per foot (lbf/ft)", "newton per metre (N/m)",       14.5939L},
    }},
    {"ENERGY and WORK", &kEnergyWorkScreen, {
        {1, "kilowatt hour (kW∙h)",                     "British Thermal Unit (BTU) (International Table)", 3412.14115648837597246023L},
        {1, "ton (nuclear equivalent of TNT)",          "joule (J)",                                        4184000000.0L},
        {1, "ton (nuclear equivalent of TNT)",          "kilocalorie (kcal) (thermochemical)",              1000000.0L},
        {1, "cheval-vapeur heures",                     "horsepower-hour (metric)",                         1.0L},
        {1, "electronvolt",                             "erg",                                              1.60219e-12L},
        {1, "kilocalorie (kcaL) (International Table)", "calorie (cal) (kilogram, International Table)",    1.0L},
        {1, "joule (J)",                                "watt-seconds (W∙s)",                               1.0L},
        {1, "kilojoules (kJ)",                          "watt-hour (W∙h)",                                  0.2777777777777777777777778L},
    }},
    {"POWER", &kPowerScreen, {
        {1,  "foot poundals per minute",                   "foot poundals per second", 0.01666666666666666666666667L},
        {60, "foot poundals per minute",                   "foot poundals per second", 1.0L},
        {1,  "kilocalorie (thermochemical)/hour (kcal/h)", "watt (W)",                 1.1622222L},
        {1,  "ton of refrigeration (= 12,000 Btu/h)",      "watt (W)",                 3517.0L},
        {1,  "horsepower (550 ft∙lbf/s) (hp)",             "horsepower (metric) (hp)", 1.013869359441685168844553L},
        {1,  "terawatt (Tw)",                              "picowatt (pw)",            1e24L},
    }},
    {"ENERGY PER UNIT AREA TIME", &kEnergyFluxScreen, {
        {1,  "BTU (International Table)/(ft²∙h)", "Watt per square metre (W/m²)",                   3.154591L},
        {1,  "cal (thermochemical)/(cm²∙s)",      "Watt per square centimetre (W/cm²)",             4.184L},
        {1,  "Watt per square metre (W/m²)",      "erg per square centimetre-second (erg/[cm²∙s])", 1000.0L},
        {60, "BTU (thermochemical)/(ft²∙min)",    "BTU (thermochemical)/(ft²∙s)",                   1.000000352456134631194306L},
    }},
    {"DENSITY", &kDensityScreen, {
        {2.5L, "ounces(Avdp.) per gallon (oz/gal) (U.K. liquid)", "ounces(Avdp.) per gallon (oz/gal) (U.K. liquid)", 2.5L},
        {1,    "grams per cubic centimeter (g/cm³)",              "kilogram per cubic metre (kg/m³)",                1000.0L},
        {1,    "grams per cubic centimeter (g/cm³)",              "pounds per cubic foot (lbs/ft³)",                 62.42796203356089782147014L},
        {1,    "pounds per circular mil foot",                    "kilogram per cubic metre (kg/m³)",                2936930000.0L},
    }},
    {"CONCENTRATION", &kConcentrationScreen, {
        {1, "percent (%, wt/vol)",              "parts per million (ppm, wt/vol)",  10000.0L},
        {1, "percent (%, wt/vol)",              "grams per litre (g/L)",            10.0L},
        {1, "grains per gallon (U.S.)",         "milligram per litre (mg/L)",       17.11806105L},
        {1, "megagram per microlitre (Mg/µL)",  "picogram per litre (pg/L)",        1e24L},
        {1, "microgram per millilitre (µg/µL)", "milligram per litre (mg/L)",       1.0L},
        {1, "microgram per millilitre (µg/µL)", "microgram per microlitre (µg/µL)", 0.001L},
    }},
};
// clang-format on

// Converted by the conversion core, as the screen converts.
TEST(OneListCatalogueTest, ConversionsMatchDecimalArithmetic) {
  // The two factors, the two steps and the expected value are each rounded
  // once to extended precision: a few units in the last place in all.
  const long double tolerance = 4 * std::numeric_limits<long double>::epsilon();
  // Each screen's cases are run in order, and traces nest as screen name, then "from -> to".
  for (const ScreenCases& s : kConversions) {
    SCOPED_TRACE(s.name);
    for (const Case& c : s.cases) {
      SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
      // Converts through the same path the screen uses, with both units chosen by text.
      const auto result = ConvertByText(*s.screen, c.from, c.value, c.to);
      // An empty result stops this case, since the checks below dereference it.
      ASSERT_TRUE(result.has_value()) << "no such unit, or not offered";
      // The conversion must be accepted before its value is compared.
      ASSERT_TRUE(result->Accepted());
      // The check is relative, so its tolerance scales with the result. For 1 mile to feet, the
      // allowed gap is 5280 × 4 × epsilon. For 1 exametre to attometres, it is 1e36 × 4 × epsilon.
      EXPECT_LE(std::fabs(result->value - c.expected), std::fabs(c.expected) * tolerance)
          << std::setprecision(21) << result->value << " instead of " << c.expected;
      // Units that share one factor convert into each other exactly.
      const Unit* from = Find(s.screen->from.units, c.from);
      const Unit* to = Find(s.screen->from.units, c.to);
      // Find has already reported any missing or duplicate text; this stops the case before a null
      // pointer is used.
      ASSERT_TRUE(from != nullptr && to != nullptr);
      // Equal factors mean the two scaling steps cancel exactly. In such cases, as with "mil" to
      // "thou" or the same density unit to itself with 2.5, the result must equal the input bit
      // for bit, tighter than the tolerance above.
      if (from->factor.Value() == to->factor.Value()) {
        EXPECT_EQ(result->value, c.value);
      }
    }
  }
}

// Several classes share one screen; the screen tells them apart only by the
// class text in its bottom title.
TEST(OneListCatalogueTest, ClassesOpenTheirScreens) {
  // Each class text expected in the class table, with the screen that class must open.
  const struct {
    // Compared exactly with the table entry's text, so case and spacing matter.
    std::string_view text;
    // Several texts share a screen. CAPACITY and VOLUME both open the volume screen, and four
    // texts open the density screen.
    const ScreenDescription* screen;
  } classes[] = {
      {"AREA", &kAreaScreen},
      {"CAPACITY", &kVolumeScreen},
      {"VOLUME", &kVolumeScreen},
      {"CONCENTRATION", &kConcentrationScreen},
      {"DENSITY", &kDensityScreen},
      {"MASS PER UNIT CAPACITY", &kDensityScreen},
      {"MASS PER UNIT VOLUME", &kDensityScreen},
      {"MASS CAPACITY", &kDensityScreen},
      {"ENERGY", &kEnergyWorkScreen},
      {"WORK", &kEnergyWorkScreen},
      {"ENERGY PER UNIT AREA TIME", &kEnergyFluxScreen},
      {"FORCE PER UNIT AREA", &kPressureScreen},
      {"PRESSURE", &kPressureScreen},
      {"STRESS", &kPressureScreen},
      {"FORCE PER UNIT LENGTH", &kForcePerLengthScreen},
      {"LENGTH", &kLengthScreen},
      {"MASS", &kMassScreen},
      {"MASS PER UNIT AREA", &kMassPerAreaScreen},
      {"MASS PER UNIT LENGTH", &kMassPerLengthScreen},
      {"POWER", &kPowerScreen},
      {"TIME", &kTimeScreen},
  };
  // Fetched once and searched in full for every expected class.
  const auto table = ClassTable();
  // The whole table is scanned for each class, so a text listed twice is counted rather than
  // hidden behind its first entry.
  for (const auto& c : classes) {
    SCOPED_TRACE(c.text);
    // Counts the entries whose text matches exactly.
    int found = 0;
    for (const ConversionClass& entry : table) {
      // Entries for other class texts are skipped; the table may also hold classes not listed
      // here.
      if (entry.text != c.text) continue;
      ++found;
      // The table stores a screen reference, so the expected pointer is wrapped the same way
      // before the two are compared.
      EXPECT_EQ(entry.screen, engine::ScreenReference(c.screen));
    }
    // Exactly one entry per text: zero means the class is missing, and two means a duplicate that
    // could open either screen.
    EXPECT_EQ(found, 1);
  }
}

}  // namespace
}  // namespace kalvor::catalogue
