#pragma once

#include "core/screen_description.h"

namespace kalvor::catalogue {

// ACCELERATION: nine units in one window; base unit metre per second squared.
extern const engine::ScreenDescription kAccelerationScreen;

}  // namespace kalvor::catalogue
