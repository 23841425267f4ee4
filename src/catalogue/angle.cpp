#include "catalogue/angle.h"

#include <array>

#include "core/charset.h"

namespace kalvor::catalogue {

using namespace kalvor::literals;
using engine::DirectItem;
using engine::FromStep;
using engine::Mark;
using engine::Unit;

namespace {

// clang-format off
constexpr std::array kUnits = {
    Unit{"degree (deg)"_pc,       Mark::kNone, 0.017453293L},
    Unit{"minute (min)"_pc,       Mark::kNone, 0.00029088821L},
    Unit{"second (s)"_pc,         Mark::kNone, 0.0000048481368L},
    Unit{"grade"_pc,              Mark::kNone, 0.01570796L},
    Unit{"radian (rad)"_pc,       Mark::kSi,   1},
    // Items 6 and 7 convert at once, without a to-list.
    Unit{"grade (to degrees)"_pc, Mark::kNone, 0.9L},
    Unit{"degree (angular)"_pc,   Mark::kNone, 0.9L},
};

constexpr std::array kDirect = {
    DirectItem{6, FromStep::kMultiply, "degree (angular)"_pc, 20},
    DirectItem{7, FromStep::kDivide,   "grade"_pc,            20},
};
// clang-format on

}  // namespace

const engine::ScreenDescription kAngleScreen{
    .from = {.units = kUnits,
             .geometry = {.x1 = 25,
                          .y1 = 8,
                          .x2 = 55,
                          .y2 = engine::ScreenRowsMinus(7),
                          .columnWidth = 27,
                          .scrollByPage = false,
                          .shadow = engine::ShadowKind::kSolid}},
    .fromTitle = engine::FromTitle::kPlain,
    .sameWindowTitle = engine::ToTitle::kOneBlank,
    .sameWindowCount = 5,
    .direct = kDirect,
    .resultWidth = 15,
};

}  // namespace kalvor::catalogue
