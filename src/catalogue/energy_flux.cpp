/*
 * Describes the energy-flux screen: a 12-entry unit table in watts per square metre and an
 * exported ScreenDescription that shows the table in one window. The watt per square metre entry
 * is the only one with Mark::kSi, and its factor is 1. For example, 1 W/cm² is 10000 W/m² and 1
 * erg/(cm²∙s) is 0.001 W/m².
 */
#include "catalogue/energy_flux.h"

#include <array>

#include "core/charset.h"

namespace kalvor::catalogue {

using namespace kalvor::literals;
using engine::Mark;
using engine::Unit;

namespace {

// clang-format off
constexpr std::array kUnits = {
    Unit{"BTU (International Table)/(ft²∙s)"_pc,              Mark::kNone, 11356.53L},
    Unit{"BTU (International Table)/(ft²∙h)"_pc,              Mark::kNone, 3.154591L},
    Unit{"BTU (thermochemical)/(ft²∙s)"_pc,                   Mark::kNone, 11348.93L},
    Unit{"BTU (thermochemical)/(ft²∙min)"_pc,                 Mark::kNone, 189.1489L},
    Unit{"BTU (thermochemical)/(ft²∙h)"_pc,                   Mark::kNone, 3.152481L},
    Unit{"BTU (thermochemical)/(in²∙s)"_pc,                   Mark::kNone, 1.634246e6L},
    Unit{"cal (thermochemical)/(cm²∙min)"_pc,                 Mark::kNone, 697.3333L},
    Unit{"cal (thermochemical)/(cm²∙s)"_pc,                   Mark::kNone, 41840},
    Unit{"erg per square centimetre-second (erg/[cm²∙s])"_pc, Mark::kNone, 0.001L},
    Unit{"Watt per square centimetre (W/cm²)"_pc,             Mark::kNone, 10000},
    Unit{"Watt per square inch (W/in²)"_pc,                   Mark::kNone, 1550.003L},
    Unit{"Watt per square metre (W/m²)"_pc,                   Mark::kSi,   1},
};
// clang-format on

}  // namespace

// Like the density screen, it sets sameWindowTitle and gives no toListOf or toLists, so kUnits is
// the only table it names. Columns 14 to 62 give a span of 48, equal to columnWidth. scrollByPage
// stays false for this 12-entry list, and resultWidth is 20 as on the other screens.
const engine::ScreenDescription kEnergyFluxScreen{
    .from = {.units = kUnits,
             .geometry = {.x1 = 14,
                          .y1 = 6,
                          .x2 = 62,
                          .y2 = engine::ScreenRowsMinus(6),
                          .columnWidth = 48,
                          .scrollByPage = false,
                          .shadow = engine::ShadowKind::kSolid}},
    .fromTitle = engine::FromTitle::kArrows,
    .sameWindowTitle = engine::ToTitle::kOneBlank,
    .resultWidth = 20,
};

}  // namespace kalvor::catalogue
