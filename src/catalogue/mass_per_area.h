#pragma once

#include "core/screen_description.h"

namespace kalvor::catalogue {

// MASS PER UNIT AREA: four units in one window; base unit kilogram per
// square metre.
extern const engine::ScreenDescription kMassPerAreaScreen;

}  // namespace kalvor::catalogue
