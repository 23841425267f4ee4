/*
 * Defines the POWER screen as one table of units and the screen description that shows them in a
 * single window. Each unit has a display name written with the _pc literal from core/charset.h, a
 * Mark, and a factor. Watt carries 1, so each factor reads as watts per unit: kilowatt is 1000 and
 * horsepower (electric) is 746. So 2 electric horsepower is 1492 W, and dividing by the kilowatt's
 * 1000 gives 1.492 kW. Some rows share a factor. Joules per second and watt both carry 1, so a
 * value passes between them unchanged.
 */
#include "catalogue/power.h"

#include <array>

#include "core/charset.h"

namespace kalvor::catalogue {

using namespace kalvor::literals;
using engine::Mark;
using engine::Unit;

namespace {

// clang-format off
constexpr std::array kUnits = {
    Unit{"Btu (International Table)/hour (Btu/h)"_pc,         Mark::kNone,   0.2930711L},
    Unit{"Btu (International Table)/second (Btu/s)"_pc,       Mark::kNone,   1055.056L},
    Unit{"Btu (thermochemical)/hour (Btu/h)"_pc,              Mark::kNone,   0.2928751L},
    Unit{"Btu (thermochemical)/minute (Btu/min)"_pc,          Mark::kNone,   17.5725L},
    Unit{"Btu (thermochemical)/second (Btu/s)"_pc,            Mark::kNone,   1054.35L},
    Unit{"calories (thermochemical)/minute (cal/min)"_pc,     Mark::kNone,   0.06973333L},
    Unit{"calories (thermochemical)/second (cal/s)"_pc,       Mark::kNone,   4.184L},
    Unit{"cheval-vapuer"_pc,                                  Mark::kNone,   735.49875L},
    Unit{"chu per hour"_pc,                                   Mark::kNone,   0.527527931L},
    Unit{"cubic metre atm per hour"_pc,                       Mark::kNone,   28.14583333L},
    Unit{"erg per sec (erg/s)"_pc,                            Mark::kNone,   1e-7L},
    Unit{"foot poundals per hour"_pc,                         Mark::kNone,   1.1706e-5L},
    // A sixtieth of the foot poundal per second.
    Unit{"foot poundals per minute"_pc,                       Mark::kNone,   0.04214011L / 60},
    Unit{"foot poundals per second"_pc,                       Mark::kNone,   0.04214011L},
    Unit{"foot pound per hour (ft∙lbf/h)"_pc,                 Mark::kNone,   3.766161e-4L},
    Unit{"foot pound per minute (ft∙lbf/min)"_pc,             Mark::kNone,   0.02259697L},
    Unit{"foot pound per second (ft∙lbf/s)"_pc,               Mark::kNone,   1.355818L},
    Unit{"gigawatt (Gw)"_pc,                                  Mark::kSecond, 1e9L},
    Unit{"gram calories per hour"_pc,                         Mark::kNone,   0.001163L},
    Unit{"gram calories per minute"_pc,                       Mark::kNone,   0.06978L},
    Unit{"gram calories per second"_pc,                       Mark::kNone,   4.1868L},
    Unit{"gram force centimetre per second"_pc,               Mark::kNone,   9.8067e-5L},
    Unit{"hectowatts (hW)"_pc,                                Mark::kSecond, 100},
    Unit{"horsepower (550 ft∙lbf/s) (hp)"_pc,                 Mark::kNone,   745.6999L},
    Unit{"horsepower (boiler) (hp)"_pc,                       Mark::kNone,   9809.5L},
    Unit{"horsepower (electric) (hp)"_pc,                     Mark::kNone,   746},
    Unit{"horsepower (metric) (hp)"_pc,                       Mark::kNone,   735.499L},
    Unit{"horsepower (water) (hp)"_pc,                        Mark::kNone,   746.043L},
    Unit{"horsepower (U.K.) (hp)"_pc,                         Mark::kNone,   745.7L},
    Unit{"joules per second (J/s)"_pc,                        Mark::kNone,   1},
    Unit{"kilocalorie (thermochemical)/hour (kcal/h)"_pc,     Mark::kNone,   1.1622222L},
    Unit{"kilocalorie (thermochemical)/minute (kcal/min)"_pc, Mark::kNone,   69.73333L},
    Unit{"kilocalorie (thermochemical)/second (kcal/s)"_pc,   Mark::kNone,   4184},
    Unit{"kilogram force metres per second (kgf∙m/s)"_pc,     Mark::kNone,   9.80665L},
    Unit{"kilowatt (kw)"_pc,                                  Mark::kSecond, 1000},
    Unit{"megawatt (Mw)"_pc,                                  Mark::kSecond, 1e6L},
    Unit{"nanowatt (nw)"_pc,                                  Mark::kSecond, 1e-9L},
    Unit{"milliwatt (mw)"_pc,                                 Mark::kSecond, 0.001L},
    Unit{"picowatt (pw)"_pc,                                  Mark::kSecond, 1e-12L},
    Unit{"poncelots"_pc,                                      Mark::kNone,   980.665L},
    Unit{"pound-foot per second (lb∙ft/s)"_pc,                Mark::kNone,   1.3558179L},
    Unit{"pound of ice melted"_pc,                            Mark::kNone,   42.08329253L},
    Unit{"terawatt (Tw)"_pc,                                  Mark::kSecond, 1e12L},
    Unit{"therms per hour"_pc,                                Mark::kNone,   29307.10731L},
    Unit{"tonne calories per hour"_pc,                        Mark::kNone,   1163},
    Unit{"ton of refrigeration (= 12,000 Btu/h)"_pc,          Mark::kNone,   3517},
    Unit{"watt (W)"_pc,                                       Mark::kSi,     1},
};
// clang-format on

}  // namespace

// The from window spans columns 16 to 64, exactly its 48-character columnWidth. Its bottom edge
// comes from engine::ScreenRowsMinus(4) rather than a fixed row, and scrollByPage is on for this
// long list. No toListOf or toLists is given, so the units are picked from this one window.
// sameWindowTitle chooses kOneBlank as the title for that pick.
const engine::ScreenDescription kPowerScreen{
    .from = {.units = kUnits,
             .geometry = {.x1 = 16,
                          .y1 = 4,
                          .x2 = 64,
                          .y2 = engine::ScreenRowsMinus(4),
                          .columnWidth = 48,
                          .scrollByPage = true,
                          .shadow = engine::ShadowKind::kSolid}},
    .fromTitle = engine::FromTitle::kArrows,
    .sameWindowTitle = engine::ToTitle::kOneBlank,
    .resultWidth = 20,
};

}  // namespace kalvor::catalogue
