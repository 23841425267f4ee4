/*
 * Describes the density conversion screen with one constexpr table of 19 units and one exported
 * ScreenDescription that puts the table in a window. Each Unit holds a display name, a mark and
 * its size in kilograms per cubic metre. The kilogram per cubic metre entry is the only one with
 * Mark::kSi, and its factor is 1. Every other factor is relative to it, so 1 g/cm³ is 1000, 1 kg/L
 * is also 1000, and 1 mg/L is 0.001.
 */
#include "catalogue/density.h"

#include <array>

#include "core/charset.h"

namespace kalvor::catalogue {

using namespace kalvor::literals;
using engine::Mark;
using engine::Unit;

namespace {

// clang-format off
constexpr std::array kUnits = {
    Unit{"grain per gallon (grain/gal) (U.S. liquid)"_pc,      Mark::kNone, 0.01711806L},
    Unit{"grain per cubic foot (grain/ft³)"_pc,                Mark::kNone, 0.002288351934L},
    Unit{"grams per cubic centimeter (g/cm³)"_pc,              Mark::kNone, 1000},
    Unit{"grams per cubic metre (g/m³)"_pc,                    Mark::kNone, 0.001L},
    Unit{"kilogram per cubic metre (kg/m³)"_pc,                Mark::kSi,   1},
    Unit{"kilogram per litre (kg/L)"_pc,                       Mark::kNone, 1000},
    Unit{"milligram per litre (mg/L)"_pc,                      Mark::kNone, 0.001L},
    Unit{"ounces(Avdp.) per gallon (oz/gal) (U.K. liquid)"_pc, Mark::kNone, 6.236023L},
    Unit{"ounces(Avdp.) per gallon (oz/gal) (U.S. liquid)"_pc, Mark::kNone, 7.489152L},
    Unit{"ounces(Avdp.) per cubic inch (oz/in³)"_pc,           Mark::kNone, 1729.994L},
    Unit{"pounds per circular mil foot"_pc,                    Mark::kNone, 2.93693e9L},
    Unit{"pounds per cubic foot (lbs/ft³)"_pc,                 Mark::kNone, 16.018463L},
    Unit{"pounds per cubic inch (lbs/in³)"_pc,                 Mark::kNone, 27679.905L},
    Unit{"pounds per gallon (lbs/gal) (U.K. liquid)"_pc,       Mark::kNone, 99.77637L},
    Unit{"pounds per gallon (lbs/gal) (U.S. liquid)"_pc,       Mark::kNone, 119.8264L},
    Unit{"pounds per cubic yard (lbs/yd³)"_pc,                 Mark::kNone, 0.5932764L},
    Unit{"slug per cubic foot (slug/ft³)"_pc,                  Mark::kNone, 515.3788L},
    Unit{"ton(long) per cubic yard (ton/yd³)"_pc,              Mark::kNone, 1328.939L},
    Unit{"ton(short) per cubic yard (ton/yd³)"_pc,             Mark::kNone, 1186.553L},
};
// clang-format on

}  // namespace

// This description sets sameWindowTitle and gives neither toListOf nor toLists, unlike
// kElectricityMagnetismScreen. The only unit table it hands over is therefore kUnits, and the
// omitted designated members take their default values. The window runs from column 16 to 65, a
// span of 49 that equals columnWidth. The bottom row comes from engine::ScreenRowsMinus(5) rather
// than from a fixed number.
const engine::ScreenDescription kDensityScreen{
    .from = {.units = kUnits,
             .geometry = {.x1 = 16,
                          .y1 = 5,
                          .x2 = 65,
                          .y2 = engine::ScreenRowsMinus(5),
                          .columnWidth = 49,
                          .scrollByPage = false,
                          .shadow = engine::ShadowKind::kSolid}},
    .fromTitle = engine::FromTitle::kArrows,
    .sameWindowTitle = engine::ToTitle::kOneBlank,
    .resultWidth = 20,
};

}  // namespace kalvor::catalogue
