#pragma once

#include "core/screen_description.h"

namespace kalvor::catalogue {

// DENSITY, MASS PER UNIT CAPACITY, MASS PER UNIT VOLUME and MASS CAPACITY:
// 19 units in one window; base unit kilogram per cubic metre.
extern const engine::ScreenDescription kDensityScreen;

}  // namespace kalvor::catalogue
