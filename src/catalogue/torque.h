#pragma once

#include "core/screen_description.h"

namespace kalvor::catalogue {

// BENDING MOMENT, TORQUE and TORQUE PER UNIT LENGTH: a moment unit converts in the
// from-list's own window, cut to the thirteen moment units; a moment-per-length unit
// through a list of its own.
extern const engine::ScreenDescription kTorqueScreen;

}  // namespace kalvor::catalogue
