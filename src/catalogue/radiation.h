#pragma once

#include "core/screen_description.h"

namespace kalvor::catalogue {

// RADIATION UNITS: activity, exposure, absorbed dose and dose equivalent, one SI and
// one older unit each.
extern const engine::ScreenDescription kRadiationScreen;

}  // namespace kalvor::catalogue
