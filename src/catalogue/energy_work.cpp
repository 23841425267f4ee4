/*
 * Describes the energy and work screen: a 41-entry unit table in joules and an exported
 * ScreenDescription that shows it in one window. The joule entry is the only one with Mark::kSi,
 * and its factor is 1. The kilojoule entry, with factor 1000, is the only one here with
 * Mark::kSecond. Several entries repeat a factor under another name: erg and dyne-centimetres both
 * use 1e-7, and watt-seconds and joule both use 1. Cheval-vapeur heures and metric horsepower-hour
 * share 2.6478e6, and each kilocalorie matches the kilogram calorie of the same kind. For example,
 * 1 kW∙h is 3.6e6 / 3600 = 1000 W∙h.
 */
#include "catalogue/energy_work.h"

#include <array>

#include "core/charset.h"

namespace kalvor::catalogue {

using namespace kalvor::literals;
using engine::Mark;
using engine::Unit;

namespace {

// clang-format off
constexpr std::array kUnits = {
    Unit{"atomic mass units (AMU, chemical)"_pc,                Mark::kNone,   1.49209479e-10L},
    Unit{"atomic mass units (AMU, physical)"_pc,                Mark::kNone,   1.491687882e-10L},
    Unit{"British Thermal Unit (BTU) (International Table)"_pc, Mark::kNone,   1055.056L},
    Unit{"British Thermal Unit (BTU) (Mean)"_pc,                Mark::kNone,   1055.87L},
    Unit{"British Thermal Unit (BTU) (thermochemical)"_pc,      Mark::kNone,   1054.35L},
    Unit{"British Thermal Unit (BTU) (39°F)"_pc,                Mark::kNone,   1059.67L},
    Unit{"British Thermal Unit (BTU) (59°F)"_pc,                Mark::kNone,   1054.8L},
    Unit{"British Thermal Unit (BTU) (60°F)"_pc,                Mark::kNone,   1054.68L},
    Unit{"calorie (cal) (International Table)"_pc,              Mark::kNone,   4.1868L},
    Unit{"calorie (cal) (mean)"_pc,                             Mark::kNone,   4.19002L},
    Unit{"calorie (cal) (thermochemical)"_pc,                   Mark::kNone,   4.184L},
    Unit{"calorie (cal) (15°C)"_pc,                             Mark::kNone,   4.1858L},
    Unit{"calorie (cal) (20°C)"_pc,                             Mark::kNone,   4.1819L},
    Unit{"calorie (cal) (kilogram, International Table)"_pc,    Mark::kNone,   4186.8L},
    Unit{"calorie (cal) (kilogram, mean)"_pc,                   Mark::kNone,   4190.02L},
    Unit{"calorie (cal) (kilogram, thermochemical)"_pc,         Mark::kNone,   4184},
    Unit{"cheval-vapeur heures"_pc,                             Mark::kNone,   2.6478e6L},
    Unit{"Chu"_pc,                                              Mark::kNone,   1899.100553L},
    Unit{"dyne-centimetres"_pc,                                 Mark::kNone,   1e-7L},
    Unit{"electronvolt"_pc,                                     Mark::kNone,   1.60219e-19L},
    Unit{"erg"_pc,                                              Mark::kNone,   1e-7L},
    Unit{"ft∙lbf"_pc,                                           Mark::kNone,   1.355818L},
    Unit{"foot-poundal"_pc,                                     Mark::kNone,   0.04214011L},
    Unit{"horsepower-hour (metric)"_pc,                         Mark::kNone,   2.6478e6L},
    Unit{"horsepower-hour (U.K.)"_pc,                           Mark::kNone,   2.68452e6L},
    Unit{"gram-centimetre (gm∙cm)"_pc,                          Mark::kNone,   9.80665e-5L},
    Unit{"joule (J)"_pc,                                        Mark::kSi,     1},
    Unit{"kilocalorie (kcaL) (International Table)"_pc,         Mark::kNone,   4186.8L},
    Unit{"kilocalorie (kcal) (mean)"_pc,                        Mark::kNone,   4190.02L},
    Unit{"kilocalorie (kcal) (thermochemical)"_pc,              Mark::kNone,   4184},
    Unit{"kilogram (force)-metres (kgf∙m)"_pc,                  Mark::kNone,   9.80665L},
    Unit{"kilojoules (kJ)"_pc,                                  Mark::kSecond, 1000},
    Unit{"kilowatt hour (kW∙h)"_pc,                             Mark::kNone,   3.6e6L},
    Unit{"litre-atmospheres"_pc,                                Mark::kNone,   101.328L},
    Unit{"therm (European Community)"_pc,                       Mark::kNone,   1.05506e8L},
    Unit{"therm (U.S.)"_pc,                                     Mark::kNone,   1.054804e8L},
    Unit{"thermies"_pc,                                         Mark::kNone,   4.1855e6L},
    Unit{"ton (nuclear equivalent of TNT)"_pc,                  Mark::kNone,   4.184e9L},
    Unit{"volt-coulombs (V∙C) (International)"_pc,              Mark::kNone,   1.000165L},
    Unit{"watt-hour (W∙h)"_pc,                                  Mark::kNone,   3600},
    Unit{"watt-seconds (W∙s)"_pc,                               Mark::kNone,   1},
};
// clang-format on

}  // namespace

// This window sets scrollByPage to true, as the 87-entry electricity from-list does, while the 12-
// and 19-entry screens leave it false. Columns 10 to 64 span 54, but columnWidth is 50, so here
// the two numbers differ, unlike on the density and energy-flux screens. It sets sameWindowTitle
// and gives no toListOf or toLists, so kUnits is the only table it names. It shares
// FromTitle::kArrows and resultWidth 20 with every other screen in these files.
const engine::ScreenDescription kEnergyWorkScreen{
    .from = {.units = kUnits,
             .geometry = {.x1 = 10,
                          .y1 = 4,
                          .x2 = 64,
                          .y2 = engine::ScreenRowsMinus(4),
                          .columnWidth = 50,
                          .scrollByPage = true,
                          .shadow = engine::ShadowKind::kSolid}},
    .fromTitle = engine::FromTitle::kArrows,
    .sameWindowTitle = engine::ToTitle::kOneBlank,
    .resultWidth = 20,
};

}  // namespace kalvor::catalogue
