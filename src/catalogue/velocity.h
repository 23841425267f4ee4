#pragma once

#include "core/screen_description.h"

namespace kalvor::catalogue {

// VELOCITY: linear and angular velocity in one from-list; each unit converts into
// the units of its own quantity only.
extern const engine::ScreenDescription kVelocityScreen;

}  // namespace kalvor::catalogue
