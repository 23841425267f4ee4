#pragma once

#include "core/screen_description.h"

namespace kalvor::catalogue {

// ENERGY PER UNIT AREA TIME: 12 units in one window; base unit watt per
// square metre.
extern const engine::ScreenDescription kEnergyFluxScreen;

}  // namespace kalvor::catalogue
