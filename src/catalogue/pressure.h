#pragma once

#include "core/screen_description.h"

namespace kalvor::catalogue {

// FORCE PER UNIT AREA, PRESSURE and STRESS: 39 units in one window; base
// unit pascal.
extern const engine::ScreenDescription kPressureScreen;

}  // namespace kalvor::catalogue
