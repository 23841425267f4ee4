#pragma once

#include "core/screen_description.h"

namespace kalvor::catalogue {

// ENERGY and WORK: 41 units in one window; base unit joule.
extern const engine::ScreenDescription kEnergyWorkScreen;

}  // namespace kalvor::catalogue
