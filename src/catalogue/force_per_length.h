#pragma once

#include "core/screen_description.h"

namespace kalvor::catalogue {

// FORCE PER UNIT LENGTH: three units in one window; base unit newton per metre.
extern const engine::ScreenDescription kForcePerLengthScreen;

}  // namespace kalvor::catalogue
