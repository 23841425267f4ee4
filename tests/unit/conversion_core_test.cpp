// The conversion core as a front end calls it: the route a from-item takes,
// the units it offers, the checked steps with their refusals and the texts
// the screens show.
#include "core/conversion_core.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/acceleration.h"
#include "catalogue/angle.h"
#include "catalogue/force.h"
#include "catalogue/length.h"
#include "catalogue/material_density.h"
#include "catalogue/temperature.h"
#include "catalogue/torque.h"
#include "core/charset.h"
#include "unit_lookup.h"

namespace kalvor::engine {
namespace {

using namespace kalvor::literals;
using testing_support::ConvertByText;
using testing_support::RouteByText;

constexpr std::string_view kGreater = "Cannot convert to values greater than 9E+999...";
constexpr std::string_view kLess = "Cannot convert to values less than 9E-999...";
constexpr std::string_view kLessFromBase = "Cannon convert to values less than 9E-999...";

TEST(ConversionCoreTest, EachFromItemTakesItsRoute) {
  const struct {
    const ScreenDescription* screen;
    std::string_view from;
    NextStep next;
    FromStep step;
    int toList;
    std::size_t offered;
    std::string_view lastOffered;  // or the direct result's name
    int width;
  } cases[] = {
      {&catalogue::kLengthScreen, "metre (m)", NextStep::kSameWindow, FromStep::kMultiply, 0, 81,
       "yarns (spindles of jute)", 20},
      // The items converted at once are not offered in the to-phase.
      {&catalogue::kAngleScreen, "radian (rad)", NextStep::kSameWindow, FromStep::kMultiply, 0, 5,
       "radian (rad)", 15},
      {&catalogue::kAngleScreen, "grade (to degrees)", NextStep::kDirect, FromStep::kMultiply, 0, 0,
       "degree (angular)", 20},
      {&catalogue::kAngleScreen, "degree (angular)", NextStep::kDirect, FromStep::kDivide, 0, 0,
       "grade", 20},
      // The same window cut to its first items, and the to-lists by place.
      {&catalogue::kTorqueScreen, "foot pound (lbf∙ft)", NextStep::kSameWindow, FromStep::kMultiply,
       0, 13, "watt second (W∙s)", 20},
      {&catalogue::kTorqueScreen, "inch pound per inch (lbf∙in/in)", NextStep::kToList,
       FromStep::kMultiply, 1, 3, "newton metre per metre (N∙m/m)", 20},
      {&catalogue::kForceScreen, "newton per kilogram (N/kg)", NextStep::kToList,
       FromStep::kMultiply, 2, 2, "newton per kilogram (N/kg)", 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    const std::optional<Route> route = RouteByText(*c.screen, c.from);
    ASSERT_TRUE(route.has_value());
    EXPECT_EQ(route->next, c.next);
    EXPECT_EQ(route->fromStep, c.step);
    EXPECT_EQ(route->toList, c.toList);
    EXPECT_EQ(route->resultWidth, c.width);
    ASSERT_EQ(route->offered.size(), c.offered);
    const std::string_view last =
        c.next == NextStep::kDirect ? route->directName : route->offered.back().text;
    EXPECT_EQ(ui::ToUtf8(last), c.lastOffered);
  }
  const int count = static_cast<int>(catalogue::kLengthScreen.from.units.size());
  for (const int item : {0, -1, count + 1}) {
    EXPECT_FALSE(RouteOf(catalogue::kLengthScreen, item).has_value()) << item;
  }
}

// Accepted or refused, and by which step: the product, the quotient and the
// direct steps, each with the text the screen shows.
TEST(ConversionCoreTest, ConversionsAreShownOrRefused) {
  const struct {
    const char* what;
    const ScreenDescription* screen;
    std::string_view from;
    long double value;
    std::string_view to;
    Notation notation;
    StepOutcome outcome;
    StepSide side;              // when refused
    std::string_view shown;     // the number text, or the message
    std::string_view unitText;  // when accepted
  } cases[] = {
      {"fixed point", &catalogue::kAccelerationScreen, "free fall, standard (g)", 1,
       "feet per second squared (ft/s²)", Notation::kE, StepOutcome::kAccepted, StepSide::kToBase,
       "32.174048556", "feet per second squared (ft/s²)"},
      {"E notation", &catalogue::kLengthScreen, "exametre (Em)", 1, "attometre (am)", Notation::kE,
       StepOutcome::kAccepted, StepSide::kToBase, " 1.00000000000E+0036", "attometre (am)"},
      {"ten notation", &catalogue::kLengthScreen, "exametre (Em)", 1, "attometre (am)",
       Notation::kTen, StepOutcome::kAccepted, StepSide::kToBase, " 1.00000000000 x 10³⁶",
       "attometre (am)"},
      {"direct product", &catalogue::kAngleScreen, "grade (to degrees)", 100, "", Notation::kE,
       StepOutcome::kAccepted, StepSide::kToBase, "90", "degree (angular)"},
      {"direct quotient", &catalogue::kAngleScreen, "degree (angular)", 90, "", Notation::kE,
       StepOutcome::kAccepted, StepSide::kToBase, "100", "grade"},
      {"too large into the base unit", &catalogue::kLengthScreen, "exametre (Em)", 9E+999L,
       "metre (m)", Notation::kE, StepOutcome::kTooLarge, StepSide::kToBase, kGreater, ""},
      {"too large out of the base unit", &catalogue::kLengthScreen, "metre (m)", 9E+999L,
       "attometre (am)", Notation::kE, StepOutcome::kTooLarge, StepSide::kFromBase, kGreater, ""},
      {"negative", &catalogue::kLengthScreen, "metre (m)", -1, "foot (ft)", Notation::kE,
       StepOutcome::kNegative, StepSide::kToBase, kLess, ""},
      {"negative, direct quotient", &catalogue::kAngleScreen, "degree (angular)", -90, "",
       Notation::kE, StepOutcome::kNegative, StepSide::kToBase, kLess, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto result = ConvertByText(*c.screen, c.from, c.value, c.to, c.notation);
    ASSERT_TRUE(result.has_value());
    ASSERT_EQ(result->outcome, c.outcome);
    if (result->Accepted()) {
      EXPECT_EQ(ui::ToUtf8(result->shown.text), c.shown);
      EXPECT_EQ(ui::ToUtf8(result->shown.unitText), c.unitText);
    } else {
      EXPECT_EQ(result->refusedIn, c.side);
      EXPECT_EQ(result->Message(), c.shown);
    }
  }
}

TEST(ConversionCoreTest, TheStepFromTheBaseUnitHasItsOwnTooSmallMessage) {
  EXPECT_EQ(RefusalMessage(StepOutcome::kNegative, StepSide::kFromBase), kLessFromBase);
  EXPECT_EQ(RefusalMessage(StepOutcome::kTooLarge, StepSide::kFromBase), kGreater);
}

// A unit that the from-item does not offer converts nothing: beyond the cut
// of the same window, or of another quantity.
TEST(ConversionCoreTest, OnlyOfferedUnitsConvert) {
  const struct {
    const ScreenDescription* screen;
    std::string_view from, to;
  } cases[] = {
      {&catalogue::kTorqueScreen, "foot pound (lbf∙ft)", "foot pound per inch (lbf∙ft/in)"},
      {&catalogue::kForceScreen, "newton per kilogram (N/kg)", "pound-force (lbf)"},
      {&catalogue::kAngleScreen, "radian (rad)", "grade (to degrees)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    EXPECT_FALSE(ConvertByText(*c.screen, c.from, 1, c.to).has_value());
  }
  const auto& screen = catalogue::kLengthScreen;
  EXPECT_FALSE(Convert(screen, 1, 0, 1, Notation::kE).has_value());
  EXPECT_FALSE(Convert(screen, 1, static_cast<int>(screen.from.units.size()) + 1, 1, Notation::kE));
}

// A table of every offered unit gives, unit by unit, what the one conversion
// to it gives: accepted rows alike, refused rows with the same message and
// their unit named; a refused first step reaches no unit.
TEST(ConversionCoreTest, ATableConvertsToEachOfferedUnitAsConvertDoes) {
  const struct {
    const char* what;
    const ScreenDescription* screen;
    std::string_view from;
    long double value;
  } cases[] = {
      {"same window", &catalogue::kLengthScreen, "metre (m)", 3},
      {"own to-list", &catalogue::kTorqueScreen, "foot pound (lbf∙ft)", 2},
      {"direct", &catalogue::kAngleScreen, "grade (to degrees)", 100},
      {"refused out of the base unit", &catalogue::kLengthScreen, "metre (m)", 9E+999L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int from = testing_support::ItemOf(c.screen->from.units, c.from);
    const auto table = ConvertEach(*c.screen, from, c.value, Notation::kTen);
    ASSERT_TRUE(table.has_value());
    ASSERT_EQ(table->firstStep, StepOutcome::kAccepted);
    const std::vector<OfferedName> offered = OfferedUnits(*c.screen, from);
    ASSERT_EQ(table->each.size(), offered.size());
    bool refusedAny = false;
    for (std::size_t i = 0; i < offered.size(); ++i) {
      const auto one = Convert(*c.screen, from, static_cast<int>(i + 1), c.value, Notation::kTen);
      ASSERT_TRUE(one.has_value());
      const ConversionResult& row = table->each[i];
      EXPECT_EQ(row.outcome, one->outcome);
      EXPECT_EQ(row.shown.unitText, offered[i].text);
      if (row.Accepted()) {
        EXPECT_EQ(row.shown.text, one->shown.text);
      } else {
        refusedAny = true;
        EXPECT_EQ(row.Message(), one->Message());
      }
    }
    EXPECT_EQ(refusedAny, c.value > 1E+999L);
  }
  const int metre = testing_support::ItemOf(catalogue::kLengthScreen.from.units, "metre (m)");
  const auto negative = ConvertEach(catalogue::kLengthScreen, metre, -1, Notation::kE);
  ASSERT_TRUE(negative.has_value());
  EXPECT_EQ(negative->firstStep, StepOutcome::kNegative);
  EXPECT_TRUE(negative->each.empty());
  EXPECT_FALSE(ConvertEach(catalogue::kLengthScreen, 0, 1, Notation::kE).has_value());

  const auto& scales = catalogue::kTemperatureScreen;
  const auto temperatures = ConvertEach(scales, kCelsius, 100);
  ASSERT_TRUE(temperatures.has_value());
  ASSERT_EQ(temperatures->each.size(), OfferedUnits(scales).size());
  EXPECT_EQ(temperatures->each[kFahrenheit - 1].shown.text, "212.0000");
  const auto tooHot = ConvertEach(scales, kCelsius, 1E4932L);
  ASSERT_TRUE(tooHot.has_value());
  EXPECT_EQ(tooHot->each[kFahrenheit - 1].outcome, StepOutcome::kTooLarge);
  EXPECT_EQ(ui::ToUtf8(tooHot->each[kFahrenheit - 1].shown.unitText), "Fahrenheit (°F)");
}

// The texts and floors are the temperature test's part.
TEST(ConversionCoreTest, TemperatureAsItsScreenShowsIt) {
  const auto& screen = catalogue::kTemperatureScreen;
  const auto shown = ConvertScale(screen, kCelsius, kFahrenheit, 100);
  ASSERT_TRUE(shown.has_value() && shown->Accepted());
  EXPECT_EQ(shown->shown.text, "212.0000");
  EXPECT_EQ(ui::ToUtf8(shown->shown.unitText), "Fahrenheit (°F)");
  const auto refused = ConvertScale(screen, kCelsius, kFahrenheit, 1E4932L);
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->outcome, StepOutcome::kTooLarge);
  EXPECT_EQ(refused->Message(), kGreater);
  EXPECT_FALSE(ConvertScale(screen, 0, 1, 1).has_value());
  EXPECT_FALSE(ConvertScale(screen, 1, 5, 1).has_value());
}

TEST(ConversionCoreTest, MaterialDensityAsItsScreenShowsIt) {
  const auto& screen = catalogue::kMaterialDensityScreen;
  int gold = 0;
  for (std::size_t i = 0; i < screen.materials.size(); ++i) {
    if (ui::ToUtf8(screen.materials[i].name) == "Gold") gold = static_cast<int>(i + 1);
  }
  const auto shown = DensityOf(screen, gold);
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(shown->name, "Gold");
  const std::array<std::string, 5> texts = {"19.2930", "19293.00", "1204.42", "0.0518", "  1.86"};
  EXPECT_EQ(shown->texts, texts);
  EXPECT_FALSE(DensityOf(screen, 0).has_value());
  EXPECT_FALSE(DensityOf(screen, static_cast<int>(screen.materials.size()) + 1).has_value());
}

}  // namespace
}  // namespace kalvor::engine
