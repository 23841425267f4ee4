#pragma once

#include "core/screen_description.h"

namespace kalvor::catalogue {

// FORCE: force and force per unit mass in one from-list; each unit converts into the
// units of its own quantity only.
extern const engine::ScreenDescription kForceScreen;

}  // namespace kalvor::catalogue
