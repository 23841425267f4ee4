#include "catalogue/mass_per_length.h"

#include <array>

#include "core/charset.h"

namespace kalvor::catalogue {

using namespace kalvor::literals;
using engine::Mark;
using engine::Unit;

namespace {

// clang-format off
constexpr std::array kUnits = {
    Unit{"denier"_pc,                    Mark::kNone, 1.111111111111e-7L},
    Unit{"kilogram per metre (kg/m)"_pc, Mark::kSi,   1},
    Unit{"pound per foot (lb/ft)"_pc,    Mark::kNone, 1.488164L},
    Unit{"pound per inch (lb/in)"_pc,    Mark::kNone, 17.85797L},
    Unit{"pound per yard (lb/yd)"_pc,    Mark::kNone, 0.4960546L},
    Unit{"tex"_pc,                       Mark::kNone, 1e-6L},
};
// clang-format on

}  // namespace

const engine::ScreenDescription kMassPerLengthScreen{
    .from = {.units = kUnits,
             .geometry = {.x1 = 26,
                          .y1 = 4,
                          .x2 = 53,
                          .y2 = engine::ScreenRowsMinus(4),
                          .columnWidth = 27,
                          .scrollByPage = false,
                          .shadow = engine::ShadowKind::kSolid}},
    .fromTitle = engine::FromTitle::kArrows,
    .sameWindowTitle = engine::ToTitle::kOneBlank,
    .resultWidth = 20,
};

}  // namespace kalvor::catalogue
