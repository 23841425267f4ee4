#include "catalogue/mass_per_area.h"

#include <array>

#include "core/charset.h"

namespace kalvor::catalogue {

using namespace kalvor::literals;
using engine::Mark;
using engine::Unit;

namespace {

// clang-format off
constexpr std::array kUnits = {
    Unit{"kilogram per square metre (kg/m²)"_pc, Mark::kSi,   1},
    Unit{"ounces per square foot (oz/ft²)"_pc,   Mark::kNone, 0.3051517L},
    Unit{"ounces per square yard (oz/yd²)"_pc,   Mark::kNone, 0.03390575L},
    Unit{"pounds per square foot (lb/ft²)"_pc,   Mark::kNone, 4.882428L},
};
// clang-format on

}  // namespace

const engine::ScreenDescription kMassPerAreaScreen{
    .from = {.units = kUnits,
             .geometry = {.x1 = 21,
                          .y1 = 4,
                          .x2 = 56,
                          .y2 = engine::ScreenRowsMinus(4),
                          .columnWidth = 35,
                          .scrollByPage = false,
                          .shadow = engine::ShadowKind::kSolid}},
    .fromTitle = engine::FromTitle::kArrows,
    .sameWindowTitle = engine::ToTitle::kOneBlank,
    .resultWidth = 20,
};

}  // namespace kalvor::catalogue
