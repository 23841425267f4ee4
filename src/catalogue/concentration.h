#pragma once

#include "core/screen_description.h"

namespace kalvor::catalogue {

// CONCENTRATION: 24 units in one window of two columns; base unit milligram
// per litre. No unit of the list is the SI unit.
extern const engine::ScreenDescription kConcentrationScreen;

}  // namespace kalvor::catalogue
