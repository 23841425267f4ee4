#pragma once

#include "core/screen_description.h"

namespace kalvor::catalogue {

// POWER: 47 units in one window; base unit watt.
extern const engine::ScreenDescription kPowerScreen;

}  // namespace kalvor::catalogue
