#pragma once

#include "core/screen_description.h"

namespace kalvor::catalogue {

// TIME: 31 units in one window; base unit second.
extern const engine::ScreenDescription kTimeScreen;

}  // namespace kalvor::catalogue
