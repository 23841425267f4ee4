#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/acceleration.h"
#include "catalogue/angle.h"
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
#include "engine/conversion_step.h"
#include "engine/number_text.h"
#include "engine/screen_description.h"
#include "ui/charset.h"

namespace kalvor::catalogue {
namespace {

using engine::Mark;
using engine::ScreenDescription;
using engine::Unit;
using engine::UnitListSpec;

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
    {"ENERGY / WORK", &kEnergyWorkScreen, {41}},
    {"ENERGY PER UNIT AREA TIME", &kEnergyFluxScreen, {12}},
    {"FORCE PER UNIT LENGTH", &kForcePerLengthScreen, {3}},
    {"LENGTH", &kLengthScreen, {81}},
    {"MASS", &kMassScreen, {47}},
    {"MASS PER UNIT AREA", &kMassPerAreaScreen, {4}},
    {"MASS PER UNIT LENGTH", &kMassPerLengthScreen, {6}},
    {"POWER", &kPowerScreen, {47}},
    {"PRESSURE", &kPressureScreen, {39}},
    {"TIME", &kTimeScreen, {31}},
};

void CheckList(const UnitListSpec& list, int expectedCount) {
  EXPECT_EQ(static_cast<int>(list.units.size()), expectedCount);
  int siUnits = 0;
  for (const Unit& unit : list.units) {
    SCOPED_TRACE(testing::Message() << "unit \"" << ui::ToUtf8(unit.text) << "\"");
    EXPECT_FALSE(unit.text.empty());
    for (const char c : unit.text) {
      EXPECT_FALSE(c >= 0x01 && c <= 0x03) << "mark byte inside the text";
    }
    // One blank goes in front of every item.
    EXPECT_LE(static_cast<int>(unit.text.size()) + 1, list.columnWidth);
    EXPECT_GT(unit.factor.Value(), 0);
    if (unit.mark == Mark::kSi) {
      ++siUnits;
      EXPECT_EQ(unit.factor.Value(), 1) << "the SI unit is the base unit";
    }
  }
  EXPECT_LE(siUnits, 1);
}

TEST(CatalogueTest, ScreenDescriptionsHold) {
  for (const DescribedScreen& s : kScreens) {
    SCOPED_TRACE(s.name);
    const ScreenDescription& screen = *s.screen;
    const int fromCount = static_cast<int>(screen.from.units.size());
    ASSERT_EQ(s.listCounts.size(), screen.toLists.size() + 1);
    {
      SCOPED_TRACE("from-list");
      CheckList(screen.from, s.listCounts[0]);
    }
    for (std::size_t k = 0; k < screen.toLists.size(); ++k) {
      SCOPED_TRACE(testing::Message() << "to-list " << k + 1);
      CheckList(screen.toLists[k].list, s.listCounts[k + 1]);
    }
    EXPECT_GE(screen.sameWindowCount, 0);
    EXPECT_LE(screen.sameWindowCount, fromCount);
    for (const engine::DirectItem& direct : screen.direct) {
      SCOPED_TRACE(testing::Message() << "direct item " << direct.item);
      EXPECT_GE(direct.item, 1);
      EXPECT_LE(direct.item, fromCount);
      EXPECT_FALSE(direct.resultName.empty());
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

TEST(CatalogueTest, ClassTable) {
  const auto table = ClassTable();
  ASSERT_EQ(table.size(), 38u);
  EXPECT_EQ(table[0].text, "ACCELERATION");
  EXPECT_EQ(table[1].text, "ANGLE");
  EXPECT_EQ(table[7].text, "ELECTRICITY / MAGNETISM");
  EXPECT_EQ(table[37].text, "WORK");
  EXPECT_EQ(table[0].screen, &kAccelerationScreen);
  EXPECT_EQ(table[1].screen, &kAngleScreen);
  for (std::size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "class " << i + 1 << " \"" << table[i].text << "\"");
    EXPECT_FALSE(table[i].text.empty());
    // The class menu's columns are 27 wide, with a blank in front.
    EXPECT_LE(table[i].text.size() + 1, 27u);
    EXPECT_FALSE(table[i].screen != nullptr && table[i].procedure != nullptr);
  }
}

long double FactorOf(std::span<const Unit> units, std::string_view utf8Text) {
  for (const Unit& unit : units) {
    if (ui::ToUtf8(unit.text) == utf8Text) return unit.factor.Value();
  }
  ADD_FAILURE() << "no unit \"" << utf8Text << "\"";
  return 1;
}

// A value goes to the base unit by its from-factor, then from the base unit
// by the to-factor. Expected results are the same arithmetic on the factors'
// own literals; the texts were worked out with python3 (see number_text_test).
TEST(CatalogueTest, Conversions) {
  const auto acceleration = kAccelerationScreen.from.units;
  const auto angle = kAngleScreen.from.units;
  const struct {
    const char* what;
    long double value, fromFactor, toFactor, expected;
    std::string_view text;  // the result as shown, width 20
  } cases[] = {
      {"1 g in ft/s²", 1, FactorOf(acceleration, "free fall, standard (g)"),
       FactorOf(acceleration, "feet per second squared (ft/s²)"), 9.80665L / 0.3048L,
       "32.174048556"},
      // Gallons and cm/s² are the same unit.
      {"1 gal in cm/s²", 1, FactorOf(acceleration, "gallon (gal)"),
       FactorOf(acceleration, "centimetre per second squared (cm/s²)"), 1, "1"},
      {"1 m/s² in g", 1, FactorOf(acceleration, "meter per second squared (m/s²)"),
       FactorOf(acceleration, "free fall, standard (g)"), 1 / 9.80665L, "0.101971621"},
      {"180 deg in rad", 180, FactorOf(angle, "degree (deg)"), FactorOf(angle, "radian (rad)"),
       180 * 0.017453293L, "3.14159274"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const engine::StepResult in = engine::CheckedProduct(c.value, c.fromFactor);
    ASSERT_EQ(in.outcome, engine::StepOutcome::kAccepted);
    const engine::StepResult out = engine::CheckedQuotient(in.value, c.toFactor);
    ASSERT_EQ(out.outcome, engine::StepOutcome::kAccepted);
    EXPECT_EQ(out.value, c.expected);
    EXPECT_EQ(engine::ResultText(out.value, 20, false), c.text);
  }
}

TEST(CatalogueTest, AngleDirectConversions) {
  // Grades to degrees multiplies by 0.9; degrees to grades divides by it.
  const auto units = kAngleScreen.from.units;
  const struct {
    std::string_view unit;
    long double value, expected;
    std::string_view text, resultName;
  } cases[] = {
      {"grade (to degrees)", 100, 100 * 0.9L, "90", "degree (angular)"},
      {"degree (angular)", 90, 90 / 0.9L, "100", "grade"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unit);
    const engine::DirectItem* direct = nullptr;
    for (const engine::DirectItem& d : kAngleScreen.direct) {
      if (ui::ToUtf8(units[static_cast<std::size_t>(d.item - 1)].text) == c.unit) direct = &d;
    }
    ASSERT_NE(direct, nullptr);
    // Converted at once, so not offered in the to-phase.
    EXPECT_GT(direct->item, kAngleScreen.sameWindowCount);
    EXPECT_EQ(ui::ToUtf8(direct->resultName), c.resultName);
    const long double factor = units[static_cast<std::size_t>(direct->item - 1)].factor.Value();
    const engine::StepResult r = direct->step == engine::FromStep::kDivide
                                     ? engine::CheckedQuotient(c.value, factor)
                                     : engine::CheckedProduct(c.value, factor);
    ASSERT_EQ(r.outcome, engine::StepOutcome::kAccepted);
    EXPECT_EQ(r.value, c.expected);
    EXPECT_EQ(engine::ResultText(r.value, direct->resultWidth, false), c.text);
  }
}

}  // namespace
}  // namespace kalvor::catalogue
