/*
 * Defines a single-window screen of three force-per-length units in N/m, with no to-lists. A
 * pound-force per inch is 12 times one per foot: 14.5939 × 12 ≈ 175.1268.
 */
#include "catalogue/force_per_length.h"

#include <array>

#include "core/charset.h"

namespace kalvor::catalogue {

using namespace kalvor::literals;
using engine::Mark;
using engine::Unit;

namespace {

// clang-format off
constexpr std::array kUnits = {
    Unit{"foot-pound per foot (lbf/ft)"_pc, Mark::kNone, 14.5939L},
    Unit{"foot-pound per inch (lbf/in)"_pc, Mark::kNone, 175.126837L},
    Unit{"newton per metre (N/m)"_pc,       Mark::kSi,   1},
};
// clang-format on

}  // namespace

// toListOf and toLists are left at their default initialisers and sameWindowTitle is set instead.
// Here columnWidth 30 equals x2 − x1.
const engine::ScreenDescription kForcePerLengthScreen{
    .from = {.units = kUnits,
             .geometry = {.x1 = 25,
                          .y1 = 6,
                          .x2 = 55,
                          .y2 = engine::ScreenRowsMinus(6),
                          .columnWidth = 30,
                          .scrollByPage = false,
                          .shadow = engine::ShadowKind::kSolid}},
    .fromTitle = engine::FromTitle::kArrows,
    .sameWindowTitle = engine::ToTitle::kOneBlank,
    .resultWidth = 20,
};

}  // namespace kalvor::catalogue
