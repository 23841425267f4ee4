#pragma once

#include "core/screen_description.h"

namespace kalvor::catalogue {

// CAPACITY and VOLUME: 89 units in one window of two columns; base unit
// cubic metre.
extern const engine::ScreenDescription kVolumeScreen;

}  // namespace kalvor::catalogue
