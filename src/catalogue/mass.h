#pragma once

#include "core/screen_description.h"

namespace kalvor::catalogue {

// MASS: 47 units in one window; base unit kilogram.
extern const engine::ScreenDescription kMassScreen;

}  // namespace kalvor::catalogue
