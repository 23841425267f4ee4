// The screens whose units go on in a to-list of their own quantity: each
// conversion is made by the conversion core, the from-unit found by its text
// in the from-list and the to-unit by its text among the units that from-unit
// offers.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <span>
#include <string_view>

#include "catalogue/class_table.h"
#include "catalogue/electricity_magnetism.h"
#include "catalogue/flow.h"
#include "catalogue/force.h"
#include "catalogue/heat.h"
#include "catalogue/light.h"
#include "catalogue/radiation.h"
#include "catalogue/torque.h"
#include "catalogue/velocity.h"
#include "catalogue/viscosity.h"
#include "core/charset.h"
#include "core/screen_description.h"
#include "unit_lookup.h"

namespace kalvor::catalogue {
namespace {

using engine::ScreenDescription;
using testing_support::ConvertByText;
using testing_support::RouteByText;

// One row of the conversion table below: the screen whose from-list is searched, the from-unit's
// text, the value entered, the to-unit's text, the result expected, and whether that result must
// match to the last bit.
struct Conversion {
  // Points at one of the catalogue's screen objects and is dereferenced in the loop without a
  // check, so each row needs a screen.
  const ScreenDescription* screen;
  // Compared as UTF-8 text with the from-list's entries; a text that matches none makes
  // ConvertByText return no result, and the row fails its first assertion.
  std::string_view from;
  // Mostly 1. A few rows enter a value chosen to bring the result near 1, such as 4184 J/kg∙K
  // giving 1 cal/(g∙°C), 60 pound water per hour giving 1 per minute, and 100 cP giving 1 P.
  long double value;
  // Looked up only among the units the from-unit offers next, not across the whole screen, so a
  // unit of another quantity on the same screen is not found.
  std::string_view to;
  // Worked at 60 digits and then cut to 21, so it can differ from the long double result in its
  // last bits; only rows marked exact compare it with ==.
  long double expected;
  // Set only where both factors are equal or integers, so no rounding enters, e.g. curie to
  // bequerel is 3.7E10 and watt hour to Joule is 3600.
  bool exact;
};

// Expected values: python3 at 60 digits from the factors as written, each
// literal taken as its nearest long double (64-bit significand), given here
// to 21 digits. Exact where both factors are the same or integers.
// clang-format off
const Conversion kConversions[] = {
    // VELOCITY
    {&kVelocityScreen, "revolutions per minute (rpm or r/min)", 1, "radian per second (rad/s)", 1.04719800000000000003e-1L, false},
    {&kVelocityScreen, "revolutions per second (rps or r/s)", 1, "radian per second (rad/s)", 6.28318530000000000004e+0L, false},
    {&kVelocityScreen, "kilometre per hour (km/h)", 1, "metre per second (m/s)", 2.77777800000000000007e-1L, false},
    {&kVelocityScreen, "mile per hour (mi/h) (international)", 1, "kilometre per hour (km/h)", 1.60934387125249029978e+0L, false},
    {&kVelocityScreen, "micrometre per second (µm/min)", 1, "metre per second (m/s)", 1.00000000000000000004e-6L, false},
    // FORCE
    {&kForceScreen, "kilogram-force", 1, "kilopond (kp)", 1.00000000000000000000e+0L, true},
    {&kForceScreen, "kip (1000 lbf)", 1, "pound-force (lbf)", 9.99999999999999999951e+2L, false},
    {&kForceScreen, "ton-force (2000 lbf)", 1, "pound-force (lbf)", 1.99999977519107634449e+3L, false},
    {&kForceScreen, "newton per kilogram (N/kg)", 1, "foot-pound per pound (thrust/weight [mass] ratio) (lbf/lb)", 1.01971621297792824259e-1L, false},
    // TORQUE
    {&kTorqueScreen, "newton metre (N∙m)", 1, "Joule (J)", 1.00000000000000000000e+0L, true},
    {&kTorqueScreen, "Joule (J)", 1, "watt second (W∙s)", 1.00000000000000000000e+0L, true},
    {&kTorqueScreen, "dyne∙cm", 1, "erg", 1.00000000000000000000e+0L, true},
    {&kTorqueScreen, "watt hour (W∙h)", 1, "Joule (J)", 3.60000000000000000000e+3L, true},
    {&kTorqueScreen, "foot pound (lbf∙ft)", 1, "inch pound (lbf∙in)", 1.20000035402992260904e+1L, false},
    {&kTorqueScreen, "inch pound per inch (lbf∙in/in)", 1, "newton metre per metre (N∙m/m)", 4.44822200000000000019e+0L, false},
    // ELECTRICITY / MAGNETISM
    {&kElectricityMagnetismScreen, "abampere", 1, "ampere (A)", 1.00000000000000000000e+1L, true},
    {&kElectricityMagnetismScreen, "gilbert", 1, "ampere (A)", 7.95774720000000000025e-1L, false},
    {&kElectricityMagnetismScreen, "statampere", 1, "statampere", 1.00000000000000000000e+0L, true},
    {&kElectricityMagnetismScreen, "stathenry", 1, "henry (H)", 8.98755400000000000000e+11L, false},
    {&kElectricityMagnetismScreen, "henry (H)", 1, "stathenry", 1.11264978213204616072e-12L, false},
    {&kElectricityMagnetismScreen, "picofarad (pF)", 1, "farad (F)", 1.00000000000000000000e-12L, false},
    {&kElectricityMagnetismScreen, "microohm centimetre (µΩ∙cm)", 1, "ohm metre (Ω∙m)", 1.00000000000000000000e-8L, false},
    {&kElectricityMagnetismScreen, "ampere hour (amp-hr)", 1, "coulomb (C)", 3.60000000000000000000e+3L, true},
    // HEAT
    {&kHeatScreen, "Btu (International Table) / lb", 1, "cal (International Table) / g", 5.55555555555555555579e-1L, false},
    {&kHeatScreen, "Btu (thermochemical) / lb", 1, "cal (thermochemical) / g", 5.55555449330783938803e-1L, false},
    {&kHeatScreen, "clo", 1, "°F∙h∙ft² / Btu (International Table) (thermal resistance)", 8.80130736323052270688e-1L, false},
    {&kHeatScreen, "ft² / h (thermal diffusivity)", 1, "square metre per second (m²/s)", 2.58063999999999999999e-5L, false},
    {&kHeatScreen, "joule per kilogram kelvin (J/kg∙K)", 4184, "cal (thermochemical) / (g∙°C)", 1.00000000000000000000e+0L, false},
    // LIGHT
    {&kLightScreen, "lambert", 1, "apostilb", 9.99999999999999999981e+3L, false},
    {&kLightScreen, "foot-lambert", 1, "candella per square metre (cd/m²)", 3.42625900000000000009e+0L, false},
    {&kLightScreen, "millilamberts", 1, "millilambert", 1.00000000000000000000e+0L, true},
    {&kLightScreen, "millilamberts", 1, "nits", 3.18309900000000000004e+0L, false},
    {&kLightScreen, "stilb", 1, "stilb", 1.00000000000000000000e+0L, true},
    {&kLightScreen, "foot-candle (ft-c)", 1, "lux (lx)", 1.07639099999999999996e+1L, false},
    {&kLightScreen, "carcel units", 1, "hefner candles", 1.06777777777777777777e+1L, false},
    // RADIATION UNITS
    {&kRadiationScreen, "curie", 1, "bequerel (Bq)", 3.70000000000000000000e+10L, true},
    {&kRadiationScreen, "bequerel (Bq)", 1, "curie", 2.70270270270270270270e-11L, false},
    {&kRadiationScreen, "roentgen", 1, "coulomb per kilogram (C/kg)", 2.57999999999999999998e-4L, false},
    {&kRadiationScreen, "gray (Gy)", 1, "rad", 1.00000000000000000002e+2L, false},
    {&kRadiationScreen, "sievert (Sv)", 1, "rem", 1.00000000000000000002e+2L, false},
    // FLOW
    {&kFlowScreen, "tonnes (metric) per hour (ton/h)", 1, "kilogram per second (kg/s)", 2.77777800000000000007e-1L, false},
    {&kFlowScreen, "tonnes (metric) per hour (ton/h)", 1, "tonne (metric) per day (ton/day)", 2.40000020736000132721e+1L, false},
    {&kFlowScreen, "litres per minute (L/min)", 1, "litres per minute (L/min)", 1.00000000000000000000e+0L, true},
    {&kFlowScreen, "pound water (17°C) per hour", 60, "pound water (17°C) per minute", 1.00000000000000000003e+0L, false},
    {&kFlowScreen, "pound water (4°C) per minute", 1, "pound water (4°C) per hour", 6.00000000000000000016e+1L, false},
    // VISCOSITY
    {&kViscosityScreen, "slug/(ft∙s)", 1, "slug/(ft∙s)", 1.00000000000000000000e+0L, true},
    {&kViscosityScreen, "slug/(ft∙s)", 1, "pascal second (Pa∙s)", 4.78802600000000000008e+1L, false},
    {&kViscosityScreen, "pound force-second per square foot [(lbf∙s)/ft²]", 1, "slug/(ft∙s)", 1.00000000000000000000e+0L, true},
    {&kViscosityScreen, "rhe", 1, "1 per pascal second [1/(Pa∙s)]", 1.00000000000000000000e+1L, true},
    {&kViscosityScreen, "centipoise (cP) (dynamic viscosity)", 100, "poise (P)", 9.99999999999999999945e-1L, false},
    {&kViscosityScreen, "stokes (St)", 1, "centistokes (cst) (kinematic viscosity)", 9.99999999999999999975e+1L, false},
};
// clang-format on

TEST(SubListConversionsTest, ConvertAsTheProgramDoes) {
  // The ASSERTs inside this loop return from the whole test, so the first row that fails to
  // convert hides every row after it.
  for (const Conversion& c : kConversions) {
    // Names the row in any failure message, since all 52 rows share one test.
    SCOPED_TRACE(testing::Message() << c.value << " \"" << c.from << "\" in \"" << c.to << "\"");
    // Finds the from-unit by its text on the screen, then the to-unit among what that from-unit
    // offers, and converts through the conversion core.
    const auto result = ConvertByText(*c.screen, c.from, c.value, c.to);
    ASSERT_TRUE(result.has_value()) << "no such from-unit, or the to-unit not offered after it";
    // A conversion the core refuses carries no value worth comparing, so a refusal stops the test
    // here.
    ASSERT_TRUE(result->Accepted());
    // Exact rows must equal the expected value bit for bit.
    if (c.exact) {
      EXPECT_EQ(result->value, c.expected);
    } else {
      // Otherwise the allowed error is relative: 1e-15 times the expected value, so for a
      // foot-lambert's 3.426259 it is about 3.4E-15. The bare expected value serves as the scale
      // because every expected value in the table is positive.
      EXPECT_LE(std::fabs(result->value - c.expected), 1e-15L * c.expected) << result->value;
    }
  }
}

// What a from-unit offers next, by the cases the screens are known by; that
// each list holds exactly its quantity's units is the catalogue test's part.
TEST(SubListConversionsTest, EachUnitOffersItsOwnQuantity) {
  // Each case gives a from-unit, how many units it must offer and the first and last of them; the
  // units in between are not checked here.
  const struct {
    const ScreenDescription* screen;
    std::string_view from;
    std::size_t count;
    // Compared with the ends of the offered list in the order it is offered, not in sorted order.
    std::string_view first, last;
  } cases[] = {
      {&kVelocityScreen, "radian per second (rad/s)", 9, "degrees (angular) per minute",
       "revolutions per second (rps or r/s)"},
      {&kVelocityScreen, "knot (international)", 40, "centimetres per hour (cm/h)",
       "picometre per second (pm/s)"},
      {&kForceScreen, "pound-force (lbf)", 11, "dyne", "ton-force (metric)"},
      {&kForceScreen, "newton per kilogram (N/kg)", 2,
       "foot-pound per pound (thrust/weight [mass] ratio) (lbf/lb)", "newton per kilogram (N/kg)"},
      {&kTorqueScreen, "foot pound (lbf∙ft)", 13, "dyne∙cm", "watt second (W∙s)"},
      {&kTorqueScreen, "inch pound per inch (lbf∙in/in)", 3, "foot pound per inch (lbf∙ft/in)",
       "newton metre per metre (N∙m/m)"},
      {&kElectricityMagnetismScreen, "gauss", 3, "gamma", "tesla (T)"},
      {&kElectricityMagnetismScreen, "statampere", 12, "abampere", "statampere"},
      {&kElectricityMagnetismScreen, "ampere per centimetre (A/cm)", 9, "abampere per centimetre",
       "oersted (International)"},
      {&kElectricityMagnetismScreen, "weber (W)", 7, "kilolines", "weber (W)"},
      {&kHeatScreen, "watt (W)", 3, "cal (thermochemical) / min", "watt (W)"},
      {&kHeatScreen, "ft² / h (thermal diffusivity)", 2, "ft² / h (thermal diffusivity)",
       "square metre per second (m²/s)"},
      {&kLightScreen, "nit", 16, "apostilb", "stilb"},
      {&kLightScreen, "foot-candle (ft-c)", 3, "foot-candle (ft-c)", "phot"},
      {&kLightScreen, "lumen per square foot (lm/ft²)", 5, "lumen per square centimetre (lm/cm²)",
       "milliphots"},
      {&kRadiationScreen, "rad", 2, "gray (Gy)", "rad"},
      {&kRadiationScreen, "sievert (Sv)", 2, "rem", "sievert (Sv)"},
      {&kFlowScreen, "perm (23°C)", 3, "kilogram per pascal second square metre (kg/[Pa∙s∙m²])",
       "perm (23°C)"},
      {&kFlowScreen, "perm∙inches (0°C)", 3, "kilogram per pascal second metre (kg/[Pa∙s∙m])",
       "perm-inches (23°C)"},
      {&kFlowScreen, "cubic metre per joule (m³/J)", 2, "cubic metre per joule (m³/J)",
       "gallon (U.S. liquid)/(hp∙h) (sp. fuel consump.)"},
      {&kFlowScreen, "pound per hour (lb/h)", 10, "kilogram per second (kg/s)",
       "tonne (metric) per hour (ton/h)"},
      {&kViscosityScreen, "rhe", 2, "1 per pascal second [1/(Pa∙s)]", "rhe"},
      {&kViscosityScreen, "litres per inch-hour [L/(in∙h)]", 8,
       "centistokes (cst) (kinematic viscosity)", "stokes (St)"},
  };
  // RouteByText only finds the from-unit and what it offers, without converting a value.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    const auto route = RouteByText(*c.screen, c.from);
    // A from-text that matches no unit on its screen stops the test here.
    ASSERT_TRUE(route.has_value());
    const auto offered = route->offered;
    // Checked with ASSERT before front() and back() are called, so an empty offered list fails
    // here and is never read; each case expects at least two units.
    ASSERT_EQ(offered.size(), c.count);
    // The offered texts are held in the program's own character set and are turned into UTF-8
    // before they are compared with the literals, which hold characters such as ², ° and ∙.
    EXPECT_EQ(ui::ToUtf8(offered.front().text), c.first);
    EXPECT_EQ(ui::ToUtf8(offered.back().text), c.last);
  }
}

// Several classes share one screen and tell it apart only by their text.
TEST(SubListConversionsTest, ClassesOpenTheirScreens) {
  // Each class menu text with the screen it must open; TORQUE, BENDING MOMENT and TORQUE PER UNIT
  // LENGTH share one screen, and so do FLOW, MASS PER UNIT TIME and VOLUME PER UNIT TIME.
  const struct {
    std::string_view text;
    const ScreenDescription* screen;
  } classes[] = {
      {"BENDING MOMENT", &kTorqueScreen},
      {"ELECTRICITY / MAGNETISM", &kElectricityMagnetismScreen},
      {"FLOW", &kFlowScreen},
      {"FORCE", &kForceScreen},
      {"HEAT", &kHeatScreen},
      {"LIGHT", &kLightScreen},
      {"MASS PER UNIT TIME", &kFlowScreen},
      {"RADIATION UNITS", &kRadiationScreen},
      {"TORQUE", &kTorqueScreen},
      {"TORQUE PER UNIT LENGTH", &kTorqueScreen},
      {"VELOCITY", &kVelocityScreen},
      {"VISCOSITY", &kViscosityScreen},
      {"VOLUME PER UNIT TIME", &kFlowScreen},
  };
  // A class is matched by its exact menu text, case and spacing included, because the shared
  // screens cannot tell their classes apart in any other way.
  for (const auto& c : classes) {
    SCOPED_TRACE(c.text);
    // Stays null when no entry's text matches.
    const ConversionClass* found = nullptr;
    // The search does not stop at the first match, so if two entries had the same text, the last
    // one would be checked.
    for (const ConversionClass& entry : ClassTable()) {
      if (entry.text == c.text) found = &entry;
    }
    // A class text missing from the table stops this case before found is dereferenced.
    ASSERT_NE(found, nullptr);
    // The entry's screen is compared with a ScreenReference built from the expected screen
    // pointer, so a class that opens the wrong one of the shared screens fails here.
    EXPECT_EQ(found->screen, engine::ScreenReference(c.screen));
  }
}

}  // namespace
}  // namespace kalvor::catalogue
