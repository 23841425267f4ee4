#pragma once

#include "core/screen_description.h"

namespace kalvor::catalogue {

// HEAT: eleven thermal quantities in one from-list; each unit converts into the units
// of its own quantity only.
extern const engine::ScreenDescription kHeatScreen;

}  // namespace kalvor::catalogue
