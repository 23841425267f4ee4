#include "catalogue/temperature.h"

#include <array>

#include "core/charset.h"

namespace kalvor::catalogue {

using namespace kalvor::literals;
using engine::Mark;
using engine::TemperatureScale;

namespace {

// The floor of each scale is its absolute zero, the same temperature on all four.
// clang-format off
constexpr std::array kScales = {
    TemperatureScale{"Celsius (°C)"_pc,    Mark::kSi,   -273.15L},
    TemperatureScale{"Fahrenheit (°F)"_pc, Mark::kNone, -459.67L},
    TemperatureScale{"Rankine (°R)"_pc,    Mark::kNone, 0.0L},
    TemperatureScale{"kelvin (°K)"_pc,     Mark::kSi,   0.0L},
};
// clang-format on

}  // namespace

const engine::TemperatureScreenData kTemperatureScreen{
    .scales = kScales,
    .list = {.x1 = 30,
             .y1 = 8,
             .x2 = 49,
             .y2 = engine::ScreenRowsMinus(4),
             .columnWidth = 17,
             .scrollByPage = false,
             .shadow = engine::ShadowKind::kSolid},
};

}  // namespace kalvor::catalogue
