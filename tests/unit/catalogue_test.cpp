#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <numbers>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "catalogue/acceleration.h"
#include "catalogue/angle.h"
#include "catalogue/area.h"
#include "catalogue/class_table.h"
#include "catalogue/concentration.h"
#include "catalogue/density.h"
#include "catalogue/electricity_magnetism.h"
#include "catalogue/energy_flux.h"
#include "catalogue/energy_work.h"
#include "catalogue/flow.h"
#include "catalogue/force.h"
#include "catalogue/force_per_length.h"
#include "catalogue/heat.h"
#include "catalogue/length.h"
#include "catalogue/light.h"
#include "catalogue/mass.h"
#include "catalogue/mass_per_area.h"
#include "catalogue/mass_per_length.h"
#include "catalogue/power.h"
#include "catalogue/pressure.h"
#include "catalogue/radiation.h"
#include "catalogue/time.h"
#include "catalogue/torque.h"
#include "catalogue/velocity.h"
#include "catalogue/viscosity.h"
#include "catalogue/volume.h"
#include "core/charset.h"
#include "core/conversion_core.h"
#include "core/screen_description.h"
#include "unit_lookup.h"

namespace kalvor::catalogue {
namespace {

using engine::Mark;
using engine::ScreenDescription;
using engine::Unit;
using engine::UnitListSettings;

struct DescribedScreen {
  const char* name;
  const ScreenDescription* screen;
  // Items of the from-list, then of each to-list in order.
  std::vector<int> listCounts;
};

// Every screen described as data; a new screen is one more line.
const DescribedScreen kScreens[] = {
    {"ACCELERATION", &kAccelerationScreen, {9}},
    {"ANGLE", &kAngleScreen, {7}},
    {"AREA", &kAreaScreen, {32}},
    {"CAPACITY / VOLUME", &kVolumeScreen, {89}},
    {"CONCENTRATION", &kConcentrationScreen, {24}},
    {"DENSITY", &kDensityScreen, {19}},
    {"ELECTRICITY / MAGNETISM",
     &kElectricityMagnetismScreen,
     {87, 12, 10, 8, 8, 6, 7, 8, 3, 7, 9, 9}},
    {"ENERGY / WORK", &kEnergyWorkScreen, {41}},
    {"ENERGY PER UNIT AREA TIME", &kEnergyFluxScreen, {12}},
    {"FLOW", &kFlowScreen, {54, 3, 3, 2, 10, 2, 34}},
    {"FORCE", &kForceScreen, {13, 11, 2}},
    {"FORCE PER UNIT LENGTH", &kForcePerLengthScreen, {3}},
    {"HEAT", &kHeatScreen, {45, 3, 5, 5, 4, 3, 4, 2, 3, 8, 3, 5}},
    {"LENGTH", &kLengthScreen, {81}},
    {"LIGHT", &kLightScreen, {32, 16, 3, 5, 8}},
    {"MASS", &kMassScreen, {47}},
    {"MASS PER UNIT AREA", &kMassPerAreaScreen, {4}},
    {"MASS PER UNIT LENGTH", &kMassPerLengthScreen, {6}},
    {"POWER", &kPowerScreen, {47}},
    {"PRESSURE", &kPressureScreen, {39}},
    {"RADIATION UNITS", &kRadiationScreen, {8, 2, 2, 2, 2}},
    {"TIME", &kTimeScreen, {31}},
    {"TORQUE", &kTorqueScreen, {16, 3}},
    {"VELOCITY", &kVelocityScreen, {49, 40, 9}},
    {"VISCOSITY", &kViscosityScreen, {21, 2, 11, 8}},
};

// Checks the items of a list and returns the places (from 0) of its SI units.
std::vector<std::size_t> CheckList(const UnitListSettings& list, int expectedCount) {
  EXPECT_EQ(static_cast<int>(list.units.size()), expectedCount);
  std::vector<std::size_t> siUnits;
  for (std::size_t i = 0; i < list.units.size(); ++i) {
    const Unit& unit = list.units[i];
    SCOPED_TRACE(testing::Message() << "unit \"" << ui::ToUtf8(unit.text) << "\"");
    EXPECT_FALSE(unit.text.empty());
    for (const char c : unit.text) {
      EXPECT_FALSE(c >= 0x01 && c <= 0x03) << "mark byte inside the text";
    }
    // One blank goes in front of every item.
    EXPECT_LE(static_cast<int>(unit.text.size()) + 1, list.geometry.columnWidth);
    EXPECT_GT(unit.factor.Value(), 0);
    if (unit.mark == Mark::kSi) {
      siUnits.push_back(i);
      EXPECT_EQ(unit.factor.Value(), 1) << "the SI unit is the base unit";
    }
  }
  return siUnits;
}

TEST(CatalogueTest, ScreenDescriptionsHold) {
  for (const DescribedScreen& s : kScreens) {
    SCOPED_TRACE(s.name);
    const ScreenDescription& screen = *s.screen;
    const int fromCount = static_cast<int>(screen.from.units.size());
    ASSERT_EQ(s.listCounts.size(), screen.toLists.size() + 1);
    {
      SCOPED_TRACE("from-list");
      // One SI unit per quantity: a from-list that mixes quantities has one
      // for each, so no two of its SI units go on in the same to-list.
      std::set<int> groups;
      for (const std::size_t i : CheckList(screen.from, s.listCounts[0])) {
        const int group = i < screen.toListOf.size() ? screen.toListOf[i] : engine::kNoToList;
        EXPECT_TRUE(groups.insert(group).second) << "a second SI unit for to-list " << group;
      }
    }
    for (std::size_t k = 0; k < screen.toLists.size(); ++k) {
      SCOPED_TRACE(testing::Message() << "to-list " << k + 1);
      EXPECT_LE(CheckList(screen.toLists[k].list, s.listCounts[k + 1]).size(), 1u);
    }
    EXPECT_GE(screen.sameWindowCount, 0);
    EXPECT_LE(screen.sameWindowCount, fromCount);
    for (const engine::DirectItem& direct : screen.direct) {
      SCOPED_TRACE(testing::Message() << "direct item " << direct.item);
      EXPECT_GE(direct.item, 1);
      EXPECT_LE(direct.item, fromCount);
      EXPECT_FALSE(direct.resultName.empty());
      // Converted at once, so never offered in the to-phase.
      EXPECT_GT(screen.sameWindowCount, 0);
      EXPECT_GT(direct.item, screen.sameWindowCount);
    }
    if (!screen.toListOf.empty()) {
      EXPECT_EQ(static_cast<int>(screen.toListOf.size()), fromCount);
      for (std::size_t i = 0; i < screen.toListOf.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "toListOf for item " << i + 1);
        EXPECT_LE(screen.toListOf[i], screen.toLists.size());
      }
    }
  }
}

// Where a to-list words a unit otherwise than the from-list does.
const struct {
  std::string_view from, to;
} kToListWording[] = {
    // ELECTRICITY / MAGNETISM
    {"ampere hour (amp-hr)", "ampere hour (A∙h)"},
    {"faraday (based on Carbon-12)", "faraday (F) (based on carbon-12)"},
    {"faraday (chemical)", "faraday (F) (chemical)"},
    {"faraday (physical)", "faraday (F) (physical)"},
    {"microhenries (µH)", "microhenry (µH)"},
    {"millihenries (mH)", "millihenry (mH)"},
    {"megohms (MΩ)", "megohm (MΩ)"},
    {"microohms (µΩ)", "microohm (µΩ)"},
    {"millivolts (mV)", "millivolt (mV)"},
    {"volt (International)", "volt (international)"},
    {"ohm centimetre (ohm-cm)", "ohm centimetre (Ω∙cm)"},
    {"ohm circular-mil/foot (ohm-cir mil/ft)", "ohm circular mil per foot (Ω∙cir mil / ft)"},
    // HEAT
    {"joule per kilogram kelvin (J/kg∙K)", "joule per kilogram kelvin (J/(kg∙K))"},
    // LIGHT
    {"apostlib", "apostilb"},
    {"lumen per square foot-streadian (lm/ft²∙sr)", "lumen per square foot-steradian (lm/ft²∙sr)"},
    {"millilamberts", "millilambert"},
    {"nit", "nits"},
    {"candles (Pentane)", "candles (pentane)"},
    {"decimal candle", "decimal candles"},
    // FLOW
    {"perm∙inches (0°C)", "perm-inches (0°C)"},
    {"perm∙inches (23°C)", "perm-inches (23°C)"},
    {"pound per (hp-h) (lb/(hp∙h) (sp. fuel consump.)",
     "pound/(hp-h) (lb/(hp∙h) (specific fuel consumption)"},
    {"tonnes (metric) per day (ton/day)", "tonne (metric) per day (ton/day)"},
    {"tonnes (metric) per hour (ton/h)", "tonne (metric) per hour (ton/h)"},
    {"cubic centimetres per second (cm³/s)", "cubic centimetre per second (cm³/s)"},
    {"cubic inch per minute (in³/min)", "cubic inch per min (in³/min)"},
    {"gallon (U.S. liquid)/day (gal/day)", "gallon (U.S. liquid) per day (gal/day)"},
    {"gallon (U.S. liquid)/hour (gal/h)", "gallon (U.S. liquid) per hour (gal/h)"},
    {"gallon (U.S. liquid)/minute (gal/min)", "gallon (U.S. liquid) per minute (gal/min)"},
    {"gallon (U.S. liquid)/second (gal/s)", "gallon (U.S. liquid) per second (gal/s)"},
    // VISCOSITY
    {"pound force-second per square foot [(lbf∙s)/ft²]",
     "pound force-seconds per square foot [(lbf∙s)/ft²]"},
    {"pound force-second per square inch [(lbf∙s/in²]",
     "pound force-seconds per square inch [(lbf∙s)/in²]"},
};

std::string ToListWording(std::string_view fromText) {
  for (const auto& w : kToListWording) {
    if (w.from == fromText) return std::string(w.to);
  }
  return std::string(fromText);
}

// To-lists that do not keep their units in from-list order.
const struct {
  std::string_view screen;
  std::size_t toList;
} kReordered[] = {{"FORCE", 2}, {"RADIATION UNITS", 4}};

// Every from-item goes on in exactly one list, and each list offers exactly
// the units of the from-items that lead to it: a unit converts only into
// units of its own quantity, and every unit of that quantity is offered.
TEST(CatalogueTest, EachToListHoldsTheUnitsOfItsGroup) {
  for (const DescribedScreen& s : kScreens) {
    const ScreenDescription& screen = *s.screen;
    if (screen.toListOf.empty()) continue;
    SCOPED_TRACE(s.name);
    const auto from = screen.from.units;
    ASSERT_EQ(screen.toListOf.size(), from.size());
    // The from-items of each list in ascending order; [0] goes on in the same window.
    std::vector<std::vector<std::size_t>> groups(screen.toLists.size() + 1);
    for (std::size_t i = 0; i < from.size(); ++i) {
      ASSERT_LE(screen.toListOf[i], screen.toLists.size()) << "item " << i + 1;
      groups[screen.toListOf[i]].push_back(i);
    }
    // The same window, cut to its first items, offers exactly those.
    ASSERT_EQ(groups[0].size(), static_cast<std::size_t>(screen.sameWindowCount));
    for (std::size_t j = 0; j < groups[0].size(); ++j) EXPECT_EQ(groups[0][j], j);

    for (std::size_t k = 1; k < groups.size(); ++k) {
      SCOPED_TRACE(testing::Message() << "to-list " << k);
      const auto to = screen.toLists[k - 1].list.units;
      ASSERT_EQ(to.size(), groups[k].size());
      bool inFromOrder = true;
      for (const auto& r : kReordered) {
        if (r.screen == s.name && r.toList == k) inFromOrder = false;
      }
      std::set<std::size_t> matched;
      for (std::size_t j = 0; j < to.size(); ++j) {
        const std::string toText = ui::ToUtf8(to[j].text);
        SCOPED_TRACE(testing::Message() << "item " << j + 1 << " \"" << toText << "\"");
        std::size_t match = from.size();
        for (const std::size_t i : groups[k]) {
          if (ToListWording(ui::ToUtf8(from[i].text)) == toText) match = i;
        }
        ASSERT_LT(match, from.size()) << "not a unit of this group";
        EXPECT_TRUE(matched.insert(match).second) << "offered twice";
        if (inFromOrder) {
          EXPECT_EQ(match, groups[k][j]) << "out of from-list order";
        }
        EXPECT_EQ(to[j].factor.Value(), from[match].factor.Value());
        EXPECT_EQ(to[j].mark == Mark::kSi, from[match].mark == Mark::kSi);
      }
    }
  }
}

// A unit converted into itself is exactly 1: wherever a unit's text stands in
// the from-list and among the units it goes on to, both rows carry one factor.
TEST(CatalogueTest, EveryUnitConvertsIntoItselfExactly) {
  for (const DescribedScreen& s : kScreens) {
    SCOPED_TRACE(s.name);
    const ScreenDescription& screen = *s.screen;
    for (std::size_t i = 0; i < screen.from.units.size(); ++i) {
      const std::string_view text = screen.from.units[i].text;
      SCOPED_TRACE(ui::ToUtf8(text));
      const int fromItem = static_cast<int>(i + 1);
      const auto route = engine::RouteOf(screen, fromItem);
      ASSERT_TRUE(route.has_value());
      for (std::size_t k = 0; k < screen.toLists.size(); ++k) {
        const bool offered =
            route->next == engine::NextStep::kToList && route->toList == static_cast<int>(k + 1);
        for (const Unit& unit : screen.toLists[k].list.units) {
          EXPECT_TRUE(unit.text != text || offered)
              << "also in to-list " << k + 1 << ", which the unit does not go on to";
        }
      }
      for (std::size_t j = 0; j < route->offered.size(); ++j) {
        if (route->offered[j].text != text) continue;
        const auto result =
            engine::Convert(screen, fromItem, static_cast<int>(j + 1), 1, engine::Notation::kE);
        ASSERT_TRUE(result.has_value());
        ASSERT_TRUE(result->Accepted());
        EXPECT_EQ(result->value, 1) << "to-item " << j + 1;
      }
    }
  }
}

// Half a unit in the last digit of a factor written with n significant
// digits, relative to the factor: how far it may lie from the exact value.
constexpr long double WithinDigits(int n) {
  long double tolerance = 0.5L;
  for (int d = 1; d < n; ++d) tolerance /= 10;
  return tolerance;
}

// A converted value within `tolerance` (relative) of `expected`.
void ExpectConverts(const ScreenDescription& screen, std::string_view from, std::string_view to,
                    long double expected, long double tolerance) {
  SCOPED_TRACE(testing::Message() << "1 " << from << " in " << to);
  const auto result = testing_support::ConvertByText(screen, from, 1, to);
  ASSERT_TRUE(result.has_value()) << "no such unit, or not offered";
  ASSERT_TRUE(result->Accepted());
  EXPECT_LE(std::fabs(result->value - expected), tolerance * std::fabs(expected))
      << std::setprecision(21) << result->value << " instead of " << expected;
}

// Factors held against the definitions of their units, worked out here from
// exact relations, each right within the digits the factor is written with.
TEST(CatalogueTest, FactorsMeetTheirDefinitions) {
  constexpr long double kInch = 0.0254L;  // metres, exactly
  constexpr long double kFoot = 12 * kInch;
  constexpr long double kCubicInch = kInch * kInch * kInch;
  constexpr long double kCubicFoot = kFoot * kFoot * kFoot;
  constexpr long double kGrain = 64.79891L;                   // milligrams, exactly
  constexpr long double kGallonUK = 4.54609L;                 // litres, exactly
  constexpr long double kGallonUS = 231 * kCubicInch * 1000;  // litres
  constexpr long double kTurn = 2 * std::numbers::pi_v<long double>;
  const struct {
    const ScreenDescription* screen;
    std::string_view from, to;
    long double expected;
    long double tolerance;
  } cases[] = {
      // A digit is three quarters of an inch; the point, 0.013837 inch.
      {&kLengthScreen, "digits", "metre (m)", 0.75L * kInch, WithinDigits(4)},
      {&kLengthScreen, "point (U.K. or U.S.)", "metre (m)", 0.013837L * kInch, WithinDigits(7)},
      // A grain in a gallon of water.
      {&kConcentrationScreen, "grains per gallon (U.K.)", "milligram per litre (mg/L)",
       kGrain / kGallonUK, WithinDigits(10)},
      {&kConcentrationScreen, "grains per gallon (U.S.)", "milligram per litre (mg/L)",
       kGrain / kGallonUS, WithinDigits(10)},
      {&kVolumeScreen, "barrel (bbl) (oil, 42 gal)", "cubic metre (m³)", 42 * 231 * kCubicInch,
       WithinDigits(9)},
      // The U.S. fluid ounce is 231/128 cubic inches, the dram an eighth of it.
      {&kVolumeScreen, "dram (U.S., fluid)", "cubic metre (m³)", 231 * kCubicInch / 128 / 8,
       WithinDigits(8)},
      {&kVolumeScreen, "cord", "cubic metre (m³)", 128 * kCubicFoot, WithinDigits(8)},
      // A circular mil (the area of a circle a mil across) times a foot.
      {&kVolumeScreen, "mil feet", "cubic metre (m³)",
       std::numbers::pi_v<long double> / 4 * (kInch / 1000) * (kInch / 1000) * kFoot,
       WithinDigits(8)},
      {&kFlowScreen, "litres per minute (L/min)", "litres per minute (L/min)", 1, 0},
      {&kFlowScreen, "litres per day (L/day)", "cubic metre per second (m³/s)", 0.001L / 86400,
       WithinDigits(8)},
      // An acre-foot is 43560 cubic feet.
      {&kFlowScreen, "acre-foot per hour", "cubic metre per second (m³/s)",
       43560 * kCubicFoot / 3600, WithinDigits(10)},
      {&kVelocityScreen, "revolutions per second (rps or r/s)", "radian per second (rad/s)", kTurn,
       WithinDigits(8)},
      {&kVelocityScreen, "revolutions per day (rpd or r/day)", "radian per second (rad/s)",
       kTurn / 86400, WithinDigits(8)},
      // The thermochemical kilocalorie is 4184 J.
      {&kPowerScreen, "kilocalorie (thermochemical)/hour (kcal/h)", "watt (W)", 4184.0L / 3600,
       WithinDigits(8)},
  };
  for (const auto& c : cases) ExpectConverts(*c.screen, c.from, c.to, c.expected, c.tolerance);

  // Units made of another unit of the same screen: a faraday each second is
  // the faraday's charge in amperes; the statohm centimetre is the statohm
  // times a hundredth of a metre.
  const ScreenDescription& em = kElectricityMagnetismScreen;
  const auto value = [&](std::string_view from, std::string_view to) {
    const auto result = testing_support::ConvertByText(em, from, 1, to);
    return result && result->Accepted() ? result->value : 0.0L;
  };
  ExpectConverts(em, "faraday (chemical) per second", "ampere (A)",
                 value("faraday (chemical)", "coulomb (C)"), WithinDigits(6));
  ExpectConverts(em, "faraday (physical) per second", "ampere (A)",
                 value("faraday (physical)", "coulomb (C)"), WithinDigits(6));
  ExpectConverts(em, "statohm centimetre", "ohm metre (Ω∙m)", value("statohm", "ohm (Ω)") / 100,
                 WithinDigits(7));
}

// The exact relations between units that the lists rely on hold within the
// digits of their factors.
TEST(CatalogueTest, ExactRelationsHold) {
  const struct {
    const ScreenDescription* screen;
    std::string_view from, to;
    long double expected;
    long double tolerance;
  } cases[] = {
      {&kLengthScreen, "foot (ft)", "inch (in)", 12, WithinDigits(18)},
      {&kLengthScreen, "yard (yd)", "foot (ft)", 3, WithinDigits(18)},
      {&kVolumeScreen, "cord", "cubic foot (ft³)", 128, 2 * WithinDigits(8)},
      {&kVolumeScreen, "cord", "cord foot", 8, 2 * WithinDigits(8)},
      {&kVolumeScreen, "ounce (oz) (U.S. fluid)", "dram (U.S., fluid)", 8,
       WithinDigits(7) + WithinDigits(8)},
      {&kTimeScreen, "hour (h) (mean solar)", "minute (min) (mean solar)", 60, 0},
      {&kTimeScreen, "day (d) (mean solar)", "second (s)", 86400, 0},
  };
  for (const auto& c : cases) ExpectConverts(*c.screen, c.from, c.to, c.expected, c.tolerance);
}

TEST(CatalogueTest, ClassTable) {
  const auto table = ClassTable();
  ASSERT_EQ(table.size(), 38u);
  EXPECT_EQ(table[0].text, "ACCELERATION");
  EXPECT_EQ(table[1].text, "ANGLE");
  EXPECT_EQ(table[7].text, "ELECTRICITY / MAGNETISM");
  EXPECT_EQ(table[37].text, "WORK");
  EXPECT_EQ(table[0].screen, engine::ScreenReference(&kAccelerationScreen));
  EXPECT_EQ(table[1].screen, engine::ScreenReference(&kAngleScreen));
  for (std::size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "class " << i + 1 << " \"" << table[i].text << "\"");
    EXPECT_FALSE(table[i].text.empty());
    // The class menu's columns are 27 wide, with a blank in front.
    EXPECT_LE(table[i].text.size() + 1, 27u);
    // Every class leads to a screen.
    std::visit([](const auto* screen) { EXPECT_NE(screen, nullptr); }, table[i].screen);
  }
}

// Converted by the conversion core as the screens convert; the expected
// results are the same arithmetic on the factors' own literals, the texts were
// worked out with python3 (see number_text_test).
TEST(CatalogueTest, Conversions) {
  const struct {
    const ScreenDescription* screen;
    std::string_view from;
    long double value;
    std::string_view to;
    long double expected;
    std::string_view text;  // the result as shown
  } cases[] = {
      {&kAccelerationScreen, "free fall, standard (g)", 1, "feet per second squared (ft/s²)",
       9.80665L / 0.3048L, "32.174048556"},
      // Gallons and cm/s² are the same unit.
      {&kAccelerationScreen, "gallon (gal)", 1, "centimetre per second squared (cm/s²)", 1, "1"},
      {&kAccelerationScreen, "meter per second squared (m/s²)", 1, "free fall, standard (g)",
       1 / 9.80665L, "0.101971621"},
      {&kAngleScreen, "degree (deg)", 180, "radian (rad)", 180 * 0.017453293L, "3.14159274"},
      // Grades to degrees multiplies by 0.9; degrees to grades divides by it.
      {&kAngleScreen, "grade (to degrees)", 100, "", 100 * 0.9L, "90"},
      {&kAngleScreen, "degree (angular)", 90, "", 90 / 0.9L, "100"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " " << c.from << " in " << c.to);
    const auto result = testing_support::ConvertByText(*c.screen, c.from, c.value, c.to);
    ASSERT_TRUE(result.has_value());
    ASSERT_TRUE(result->Accepted());
    EXPECT_EQ(result->value, c.expected);
    EXPECT_EQ(result->shown.text, c.text);
  }
}

}  // namespace
}  // namespace kalvor::catalogue
