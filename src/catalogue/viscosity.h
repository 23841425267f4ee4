#pragma once

#include "core/screen_description.h"

namespace kalvor::catalogue {

// VISCOSITY: dynamic and kinematic viscosity and fluidity in one from-list; each unit
// converts into the units of its own quantity only.
extern const engine::ScreenDescription kViscosityScreen;

}  // namespace kalvor::catalogue
