#pragma once

#include "core/screen_description.h"

namespace kalvor::catalogue {

// AREA: 32 units in one window of two columns; base unit square metre.
extern const engine::ScreenDescription kAreaScreen;

}  // namespace kalvor::catalogue
