#pragma once

#include "core/screen_description.h"

namespace kalvor::catalogue {

// LENGTH: 81 units in one window of two columns; base unit metre.
extern const engine::ScreenDescription kLengthScreen;

}  // namespace kalvor::catalogue
