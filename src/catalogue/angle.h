#pragma once

#include "core/screen_description.h"

namespace kalvor::catalogue {

// ANGLE: five units in one window, base unit the radian, and two direct
// conversions between grades and degrees.
extern const engine::ScreenDescription kAngleScreen;

}  // namespace kalvor::catalogue
