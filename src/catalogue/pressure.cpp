/*
 * Defines the pressure screen as a table of units and the screen description that shows them in
 * one window. Each unit has a display name, a Mark, and its size in pascals. Pascal and newton per
 * square metre both carry 1, so every factor is pascals per unit. For example, 1 bar is 1e5 Pa,
 * and dividing by the kilopascal's 1000 gives 100 kPa. Several rows share a factor as different
 * names of one size. Baryes and dyne per square centimetre are both 0.1, millimetre of mercury and
 * torr are both 133.3224, and the two pound-per-square-inch rows are both 6894.757. Converting
 * within any of these pairs therefore gives exactly 1.
 */
#include "catalogue/pressure.h"

#include <array>

#include "core/charset.h"

namespace kalvor::catalogue {

using namespace kalvor::literals;
using engine::Mark;
using engine::Unit;

namespace {

// clang-format off
constexpr std::array kUnits = {
    Unit{"atmosphere, standard (atm)"_pc,                   Mark::kNone,   101325},
    Unit{"atmosphere, technical (= 1 kgf/cm²) (atm)"_pc,    Mark::kNone,   98066.5L},
    Unit{"bar"_pc,                                          Mark::kNone,   1e5L},
    Unit{"baryes"_pc,                                       Mark::kNone,   0.1L},
    Unit{"centimetre of mercury (0°C)"_pc,                  Mark::kNone,   1333.22L},
    Unit{"centimetre of water (4°C)"_pc,                    Mark::kNone,   98.0638L},
    Unit{"dyne per square centimetre (dyne/cm²)"_pc,        Mark::kNone,   0.1L},
    Unit{"foot of water (39.2°F)"_pc,                       Mark::kNone,   2988.98L},
    Unit{"gigapascal (Gpa)"_pc,                             Mark::kSecond, 1e9L},
    Unit{"gram per square centimetre (gf/cm²)"_pc,          Mark::kNone,   98.0665L},
    Unit{"inch of mercury (32°F)"_pc,                       Mark::kNone,   3386.38L},
    Unit{"inch of mercury (60°F)"_pc,                       Mark::kNone,   3376.85L},
    Unit{"inch of water (39.2°F)"_pc,                       Mark::kNone,   249.082L},
    Unit{"inch of water (60°F)"_pc,                         Mark::kNone,   248.84L},
    Unit{"kilogram per square centimetre (kgf/cm²)"_pc,     Mark::kSecond, 98066.5L},
    Unit{"kilogram per square metre (kgf/m²)"_pc,           Mark::kSecond, 9.80665L},
    Unit{"kilogram per square millimetre (kgf/mm²)"_pc,     Mark::kSecond, 9806650},
    Unit{"kilonewton per square metre (kN/m²)"_pc,          Mark::kNone,   1000},
    Unit{"kilopascal (kpa)"_pc,                             Mark::kSecond, 1000},
    Unit{"kip/in² (ksi)"_pc,                                Mark::kNone,   6894757},
    Unit{"megapascal (MPa)"_pc,                             Mark::kSecond, 1e6L},
    Unit{"millibar"_pc,                                     Mark::kNone,   100},
    Unit{"millimetre of mercury (0°C)"_pc,                  Mark::kNone,   133.3224L},
    Unit{"millipascal (mpa)"_pc,                            Mark::kSecond, 0.001L},
    Unit{"nanopascal (npa)"_pc,                             Mark::kSecond, 1e-9L},
    Unit{"newton per square metre (N/m²)"_pc,               Mark::kNone,   1},
    Unit{"newton per square centimetre (N/cm²)"_pc,         Mark::kNone,   1e4L},
    Unit{"newton per square millimetre (N/mm²)"_pc,         Mark::kNone,   1e6L},
    Unit{"pascal (P)"_pc,                                   Mark::kSi,     1},
    Unit{"poundal/ft²"_pc,                                  Mark::kNone,   1.488164L},
    Unit{"pound per square foot (lbf/ft²)"_pc,              Mark::kNone,   47.88026L},
    Unit{"pound per square inch (lbf/in²)"_pc,              Mark::kNone,   6894.757L},
    Unit{"pounds per square inch (psi) (lb/in²)"_pc,        Mark::kNone,   6894.757L},
    Unit{"ton-force (long) per square foot (ton/ft²)"_pc,   Mark::kNone,   107251.8L},
    Unit{"ton-force (long) per square inch (ton/in²)"_pc,   Mark::kNone,   15444260},
    Unit{"ton-force (metric) per square metre (ton/m²)"_pc, Mark::kSecond, 9806.65L},
    Unit{"ton-force (short) per square foot (ton/ft²)"_pc,  Mark::kNone,   95760.5L},
    Unit{"ton-force (short) per square inch (ton/in²)"_pc,  Mark::kNone,   13789510},
    Unit{"torr (mmHg, 0°C)"_pc,                             Mark::kNone,   133.3224L},
};
// clang-format on

}  // namespace

// Laid out like the power screen but narrower. Columns 18 to 64 give exactly the 46-character
// columnWidth, the bottom edge again comes from engine::ScreenRowsMinus(4), and paging scroll is
// on for the 39 rows. With no to-lists, this one window serves the pick. kTwoBlanks is its
// same-window title, where power uses kOneBlank.
const engine::ScreenDescription kPressureScreen{
    .from = {.units = kUnits,
             .geometry = {.x1 = 18,
                          .y1 = 4,
                          .x2 = 64,
                          .y2 = engine::ScreenRowsMinus(4),
                          .columnWidth = 46,
                          .scrollByPage = true,
                          .shadow = engine::ShadowKind::kSolid}},
    .fromTitle = engine::FromTitle::kArrows,
    .sameWindowTitle = engine::ToTitle::kTwoBlanks,
    .resultWidth = 20,
};

}  // namespace kalvor::catalogue
