#pragma once

#include "core/screen_description.h"

namespace kalvor::catalogue {

// LIGHT: luminance, two kinds of illuminance and luminous intensity in one from-list;
// each unit converts into the units of its own group only.
extern const engine::ScreenDescription kLightScreen;

}  // namespace kalvor::catalogue
