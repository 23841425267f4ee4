#include "catalogue/acceleration.h"

#include <array>

#include "core/charset.h"

namespace kalvor::catalogue {

using namespace kalvor::literals;
using engine::Mark;
using engine::Unit;

namespace {

// clang-format off
constexpr std::array kUnits = {
    Unit{"centimetre per second squared (cm/s²)"_pc, Mark::kNone, 0.01L},
    Unit{"feet per second squared (ft/s²)"_pc,       Mark::kNone, 0.3048L},
    Unit{"free fall, standard (g)"_pc,               Mark::kNone, 9.80665L},
    Unit{"gallon (gal)"_pc,                          Mark::kNone, 0.01L},
    Unit{"inches per second, squared (in/s²)"_pc,    Mark::kNone, 0.0254L},
    Unit{"kilometres per hour-second (km/hr∙s)"_pc,  Mark::kNone, 0.2777778L},
    Unit{"meter per second squared (m/s²)"_pc,       Mark::kSi,   1},
    Unit{"miles per hour-minute (mi/hr∙min)"_pc,     Mark::kNone, 0.0074507L},
    Unit{"miles per hour-second (mi/hr∙s)"_pc,       Mark::kNone, 0.44704L},
};
// clang-format on

}  // namespace

const engine::ScreenDescription kAccelerationScreen{
    .from = {.units = kUnits,
             .geometry = {.x1 = 21,
                          .y1 = 8,
                          .x2 = 60,
                          .y2 = engine::ScreenRowsMinus(7),
                          .columnWidth = 39,
                          .scrollByPage = false,
                          .shadow = engine::ShadowKind::kSeeThrough}},
    .fromTitle = engine::FromTitle::kArrows,
    .sameWindowTitle = engine::ToTitle::kOneBlank,
    .resultWidth = 20,
};

}  // namespace kalvor::catalogue
