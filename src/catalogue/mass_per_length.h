#pragma once

#include "core/screen_description.h"

namespace kalvor::catalogue {

// MASS PER UNIT LENGTH: six units in one window; base unit kilogram per metre.
extern const engine::ScreenDescription kMassPerLengthScreen;

}  // namespace kalvor::catalogue
