#pragma once

#include "core/temperature.h"

namespace kalvor::catalogue {

// TEMPERATURE: four scales, converted by their own formulas.
extern const engine::TemperatureScreenData kTemperatureScreen;

}  // namespace kalvor::catalogue
